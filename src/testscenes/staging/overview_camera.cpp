/*
 * Frames the named object anew in each late frame: it gathers the corners of the mesh boxes, finds
 * the smallest distance that keeps every corner in view, and backs the camera off from their
 * common center. The rotation is only read. If no object has that name yet, the camera stays where
 * it is.
 */
#include "testscenes/staging/overview_camera.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scenes.h"

namespace skyhook {
namespace {

/// The corners of the boxes around the meshes at and below `object`.
std::vector<Vec3> CornersOf(SceneObject& object) {
  std::vector<Vec3> corners;
  for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
    const Bounds box = renderer->WorldBounds();
    for (const float x : {box.min.x, box.max.x}) {
      for (const float y : {box.min.y, box.max.y}) {
        corners.insert(corners.end(), {{x, y, box.min.z}, {x, y, box.max.z}});
      }
    }
  }
  return corners;
}

}  // namespace

void OverviewCamera::Describe(Fields<OverviewCamera>& fields) {
  fields.Add("subject", &OverviewCamera::subject);
  fields.Add("fill", &OverviewCamera::fill);
}

void OverviewCamera::OnLateFrame() {
  SceneObject* shown = FindObject(subject);
  if (!shown) return;
  const std::vector<Vec3> corners = CornersOf(*shown);
  Bounds whole;
  for (const Vec3 corner : corners) whole.Include(corner);

  const Camera& camera = RequireComponent<Camera>();
  const Rect view = camera.PixelRect();
  // Half the view's size at distance 1, shrunk by `fill`. The field of view is the vertical one,
  // so the width follows from the aspect ratio.
  const Vec2 reach = Vec2(view.width / view.height, 1) * (std::tan(Radians(camera.fieldOfView / 2)) * fill);
  float distance = 0;
  for (const Vec3 corner : corners) {
    const Vec3 seen = glm::inverse(Object().Rotation()) * (corner - whole.Center());
    // A corner behind the center (positive z) needs less distance, a nearer one more. With a reach
    // of 0.5, a corner at y = 5 and z = -2 asks for 5 / 0.5 + 2 = 12.
    distance = std::max({distance, std::abs(seen.x) / reach.x - seen.z, std::abs(seen.y) / reach.y - seen.z});
  }
  Object().SetPosition(whole.Center() - Object().Forward() * distance);
}

}  // namespace skyhook
