/*
 * Copies a camera's placement and matrix once, derives from them the planes for the box tests and
 * the scale for pixel sizes, and does not follow later changes to the camera.
 */
#include "engine/graphics/camera_view.h"

#include <algorithm>

#include "engine/graphics/camera.h"

namespace skyhook {

CameraView::CameraView(const Camera& camera)
    : position_(camera.Object().Position()),
      right_(camera.Object().Right()),
      up_(camera.Object().Up()),
      forward_(camera.Object().Forward()),
      orthographic_(camera.orthographic),
      matrix_(camera.ViewProjection()) {
  // Found once: the stars ask for it by the thousand in every frame.
  clipPixelsPerUnit_ = (matrix_ * Vec4(up_, 0)).y * camera.PixelRect().height;
  // A point is in view when -w <= x <= w, and likewise for y and z, so each side is the last row
  // plus or minus another.
  const Mat4 rows = glm::transpose(matrix_);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool CameraView::OnInnerSides(const Bounds& bounds, float towards) const {
  if (bounds.Empty()) return false;
  const Vec4 center(bounds.Center(), 1);
  const Vec3 reach = bounds.Size() / 2.0f * towards;
  return std::ranges::all_of(
      planes_, [&](Vec4 plane) { return glm::dot(plane, center) + Dot(glm::abs(Vec3(plane)), reach) >= 0; });
}

float CameraView::PixelSize(Vec3 point) const {
  // The view is 2 high in clip space, from -1 to 1, hence the factor.
  return 2 * (orthographic_ ? 1 : std::abs(Depth(point))) / clipPixelsPerUnit_;
}

}  // namespace skyhook
