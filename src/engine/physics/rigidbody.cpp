/*
 * Collects what the game asks of a body until the physics step picks it up. Input is checked
 * before it is stored, and forces add up in one force and one torque about the object's origin.
 * Changes of velocity and forces also wake the body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet/world.h"

namespace skyhook {

void ReadField(const FieldSource& source, Axes& axes) {
  const std::string& letters = source.node.Text();
  // Order and repeats do not matter: zx sets x and z, and an empty text sets none.
  if (letters.find_first_not_of("xyz") != std::string::npos) source.node.Fail("axes are written with x, y and z");
  const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
  axes = {has('x'), has('y'), has('z')};
}

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
  fields.Include<BodyBase>();
  fields.Add("kinematic", &Rigidbody::kinematic_);
  fields.Add("freezePosition", &Rigidbody::freezePosition);
  fields.Add("freezeRotation", &Rigidbody::freezeRotation);
  fields.Add("debris", &Rigidbody::debris);
  fields.Add("velocity", &Rigidbody::velocity_);
  fields.Add("angularVelocity", &Rigidbody::angularVelocity_);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  // An unchanged velocity returns early, so setting the same one in each frame does not keep the
  // body awake.
  if (!Accepts(velocity, "velocity") || kinematic_ || velocity == velocity_) return;
  velocity_ = velocity;
  WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
  if (!Accepts(radiansPerSecond, "spin") || kinematic_ || radiansPerSecond == angularVelocity_) return;
  angularVelocity_ = radiansPerSecond;
  WakeUp();
}

void Rigidbody::AddForce(Vec3 force) { AddForceAtPosition(force, Object().Position()); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPosition) {
  const Vec3 lever = worldPosition - Object().Position();
  if (!TakesForce(force) || !Accepts(lever, "point of attack") || force == kZero) return;
  force_ += force;
  // A force of (0, 10, 0) at a lever of (1, 0, 0) adds a torque of (0, 0, 10).
  torque_ += Cross(lever, force);
  WakeUp();
}

void Rigidbody::MoveRotation(Quat rotation) {
  rotation = glm::normalize(rotation);
  // Turning a vector carries a NaN of the quaternion into it, so the check for vectors serves here
  // too.
  if (Accepts(rotation * kOne, "rotation")) nextRotation_ = rotation;
}

void Rigidbody::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (kinematic) velocity_ = angularVelocity_ = kZero;
  WakeUp();
}

void Rigidbody::WakeUp() {
  restSeconds_ = 0;
  asleep_ = false;
}

void Rigidbody::OnEnable() { bullet::World::Current().Add(*this); }
void Rigidbody::OnDisable() { bullet::World::Current().Remove(*this); }

}  // namespace skyhook
