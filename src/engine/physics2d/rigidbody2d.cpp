/*
 * Stores what the game asks of a body in fields that box2d::Body, as a friend, can reach. Values
 * are checked before they are stored, and a refused one leaves the field as it was. Only enabling
 * and disabling turn to the world directly.
 */
#include "engine/physics2d/rigidbody2d.h"

#include "engine/physics2d/box2d/convert.h"
#include "engine/physics2d/box2d/world.h"

namespace skyhook {

void Rigidbody2D::Describe(Fields<Rigidbody2D>& fields) {
  fields.Include<BodyBase>();
  fields.Add("centerOfMass", &Rigidbody2D::centerOfMass_);
  fields.Add("velocity", &Rigidbody2D::velocity_);
  fields.Add("angularVelocity", &Rigidbody2D::angularVelocity_);
}

float Rigidbody2D::Rotation() const { return Degrees(box2d::PoseOf(Object()).radians); }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (Accepts(Vec3(velocity, 0), "velocity")) velocity_ = velocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  // Fills all three components with the one number, so that the check for vectors serves a scalar
  // too.
  if (Accepts(Vec3(degreesPerSecond), "spin")) angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::SetCenterOfMass(Vec2 center) {
  if (Accepts(Vec3(center, 0), "centre of mass")) centerOfMass_ = center;
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (TakesForce(Vec3(force, 0))) force_ += force;
}

void Rigidbody2D::AddTorque(float torque) {
  if (TakesForce(Vec3(torque))) torque_ += torque;
}

void Rigidbody2D::MovePosition(Vec2 position) {
  // A second call replaces a target that still waits, whereas forces add up. The optional tells a
  // move to (0, 0) from no move.
  if (Accepts(Vec3(position, 0), "position")) nextPosition_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (Accepts(Vec3(degrees), "rotation")) nextRotation_ = degrees;
}

void Rigidbody2D::OnEnable() { box2d::World::Current().Add(*this); }
void Rigidbody2D::OnDisable() { box2d::World::Current().Remove(*this); }

}  // namespace skyhook
