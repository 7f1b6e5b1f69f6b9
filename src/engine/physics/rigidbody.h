#pragma once

#include <optional>

#include "engine/physics/body_rules.h"

namespace skyhook {

namespace bullet {
class Body;
}

/// A set of world axes. Data files write it as letters, such as `z` or `xy`.
struct Axes {
  bool x = false;
  bool y = false;
  bool z = false;
};

void ReadField(const FieldSource& source, Axes& axes);

/// Hands its object over to the 3D physics. The centre of mass is the object's origin. Setting the object's pose puts
/// the body there at once and leaves its velocity alone.
class Rigidbody : public BodyBase {
 public:
  static void Describe(Fields<Rigidbody>& fields);

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);

  /// In radians a second about the world's axes; it is capped at 40.
  Vec3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vec3 radiansPerSecond);

  /// Forces add up, and act throughout the next step.
  void AddForce(Vec3 force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPosition);

  /// Turns the body in the next step, without giving it a spin.
  void MoveRotation(Quat rotation);

  /// A kinematic body has no velocity and stays where it is put; other bodies still run into it.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  /// A body sleeps only at rest on something. Its contacts are still reported, and any force wakes it.
  bool IsSleeping() const { return asleep_; }
  void WakeUp();

  /// The body neither moves along the first nor turns about the second.
  Axes freezePosition;
  Axes freezeRotation;

  /// A fast body makes the whole world take finer steps, so that it cannot pass through a wall. Debris does not.
  bool debris = false;

 private:
  friend class bullet::Body;

  void OnEnable() override;
  void OnDisable() override;

  bool kinematic_ = false;
  Vec3 velocity_ = kZero;
  Vec3 angularVelocity_ = kZero;

  Vec3 force_ = kZero;
  Vec3 torque_ = kZero;
  std::optional<Quat> nextRotation_;

  float restSeconds_ = 0;
  bool asleep_ = false;
};

}  // namespace skyhook
