#pragma once

#include <box2d/box2d.h>

#include "engine/physics2d/box2d/convert.h"
#include "engine/physics2d/rigidbody2d.h"

namespace skyhook::box2d {

/// A `Rigidbody2D` as the world holds it. The component keeps the settings and the velocities, and the object the pose:
/// they are read before every step and written after it.
class Body {
 public:
  Body(Rigidbody2D& component, b2World& world);
  Body(const Body&) = delete;
  ~Body();

  Rigidbody2D& Owner() const { return component_; }
  b2Body& Native() const { return native_; }

  // One step, in order.

  /// Carries out `MovePosition` and takes the object's pose. It comes before the colliders are brought up to date.
  void FollowObject();
  void BeginStep();
  void EndStep();

 private:
  void Jump();
  void MoveObject();
  b2MassData MassData() const;
  float InertiaPerMass() const;

  Rigidbody2D& component_;
  b2Body& native_;

  /// The object's pose when the body last agreed with it.
  Pose objectPose_;

  /// The spin of this step only serves `MoveRotation`.
  bool turning_ = false;
};

}  // namespace skyhook::box2d
