#pragma once

#include <btBulletDynamicsCommon.h>

#include <optional>
#include <vector>

#include "engine/physics/bullet/part.h"
#include "engine/physics/rigidbody.h"

namespace skyhook::bullet {

/// A `Rigidbody` as the world holds it. The component keeps the settings and the velocities, and the object the pose:
/// they are read before every step and written after it.
class Body {
 public:
  Body(Rigidbody& component, btDynamicsWorld& world);
  ~Body();

  Rigidbody& Owner() const { return component_; }
  btRigidBody& Native() { return native_; }

  /// The solid part that Bullet knows by this index.
  Part& PartAt(int index) const { return *parts_.at(index); }

  void AddPart(Part& part);
  void RemovePart(const Part& part);

  /// Follows a part that may have moved within the body.
  void UpdatePart(const Part& part);

  // One step, in order.

  /// Carries out `MoveRotation`. It comes before the colliders are brought up to date.
  void Turn();

  /// Returns whether the body has been put somewhere else since the last step.
  bool FollowObject();
  void BeginStep(Vec3 gravity);

  /// How fast its parts may run into something, in units a second.
  float Pace() const;

  void BeginSubstep();
  void EndSubstep(float sleepThreshold);

  /// A body that is not `supported` does not fall asleep.
  void EndStep(bool supported);
  void MoveObject();

 private:
  btTransform PoseWithinBody(const Part& part) const;
  btVector3 InertiaOfParts();
  void Enter();
  void Leave();
  void ReadSettings();

  Rigidbody& component_;
  btDynamicsWorld& world_;
  btCompoundShape shape_;
  btRigidBody native_;
  std::vector<Part*> parts_;  ///< in the order of the children of `shape_`

  /// For a mass of 1: worked out again only once the parts change, as it asks every part about its shape.
  std::optional<btVector3> inertiaOfParts_;

  bool kinematic_ = false;
  btVector3 force_{0, 0, 0};
  btVector3 torque_{0, 0, 0};

  /// The object's pose when the body last agreed with it.
  btTransform objectPose_ = btTransform::getIdentity();
};

}  // namespace skyhook::bullet
