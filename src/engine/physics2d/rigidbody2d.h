#pragma once

#include <optional>

#include "engine/physics/body_rules.h"

namespace skyhook {

namespace box2d {
class Body;
}

/// Hands its object over to the 2D physics, which moves it in x and y and turns it about z. Angles are in degrees,
/// counter-clockwise. Setting the object's pose puts the body there at once and leaves its velocity alone.
class Rigidbody2D : public BodyBase {
 public:
  static void Describe(Fields<Rigidbody2D>& fields);

  Vec2 Position() const { return Object().Position(); }

  /// In -180..180.
  float Rotation() const;

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(float degreesPerSecond);

  /// From the object's origin, along its axes, in world units.
  void SetCenterOfMass(Vec2 center);

  /// Forces and torques add up, and act throughout the next step.
  void AddForce(Vec2 force);
  void AddTorque(float torque);

  /// Puts the body there in the next step, whatever lies between.
  void MovePosition(Vec2 position);

  /// Turns the body during the next step, as far as its contacts let it, and leaves it without spin.
  void MoveRotation(float degrees);

 private:
  friend class box2d::Body;

  void OnEnable() override;
  void OnDisable() override;

  Vec2 velocity_{0};
  float angularVelocity_ = 0;
  Vec2 centerOfMass_{0};

  Vec2 force_{0};
  float torque_ = 0;
  std::optional<Vec2> nextPosition_;
  std::optional<float> nextRotation_;
};

}  // namespace skyhook
