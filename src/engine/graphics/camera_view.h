#pragma once

#include <array>

#include "engine/graphics/bounds.h"

namespace skyhook {

class Camera;

/// What one camera sees in one frame.
class CameraView {
 public:
  explicit CameraView(const Camera& camera);

  /// False only when the box is wholly out of sight.
  bool Sees(const Bounds& bounds) const { return OnInnerSides(bounds, 1); }
  /// True only when the box is wholly in sight.
  bool Holds(const Bounds& bounds) const { return OnInnerSides(bounds, -1); }

  /// How far ahead of the camera the point lies.
  float Depth(Vec3 point) const { return Dot(point - position_, forward_); }
  /// The direction from the point to the eye.
  Vec3 TowardsEye(Vec3 point) const { return orthographic_ ? -forward_ : Normalized(position_ - point); }
  /// The length in the world that covers one pixel at the point.
  float PixelSize(Vec3 point) const;

  Vec3 Right() const { return right_; }
  Vec3 Up() const { return up_; }
  const Mat4& Matrix() const { return matrix_; }

 private:
  /// Whether, for each side of the frustum, the box's corner that lies farthest in (`towards` 1) or farthest out (-1)
  /// is on its inner side.
  bool OnInnerSides(const Bounds& bounds, float towards) const;

  Vec3 position_;
  Vec3 right_;
  Vec3 up_;
  Vec3 forward_;
  bool orthographic_;
  /// What an upright unit at a depth of one spans in clip space, times the view's height in pixels.
  float clipPixelsPerUnit_;
  Mat4 matrix_;
  /// The sides of the frustum, facing inwards.
  std::array<Vec4, 6> planes_;
};

}  // namespace skyhook
