#include "engine/physics/bullet/hinge.h"

#include <cmath>

#include "engine/physics/bullet/convert.h"

namespace skyhook::bullet {

bool Hinge::Ties(const Body& body) const {
  return constraint_ && (constraint_->getRigidBodyA().getUserPointer() == &body ||
                         constraint_->getRigidBodyB().getUserPointer() == &body);
}

void Hinge::Tie(Body& own, Body& connected) {
  const Vec3 scale = component_.Object().WorldScale();
  const Vec3 axis = Normalized(component_.axis_);

  // Bullet turns a hinge about the z axis of its frame.
  const btQuaternion toAxis = shortestArcQuat(ToBullet(kForward), ToBullet(axis == kZero ? kForward : axis));
  const btTransform frame(toAxis, ToBullet(component_.anchor_ * scale));
  const btTransform rest = ToBullet(component_.rest_.position * scale, component_.rest_.rotation);
  const btTransform connectedFrame = rest.inverseTimes(frame);
  if (!IsSanePose(connectedFrame)) return;

  constraint_ = std::make_unique<btHingeConstraint>(own.Native(), connected.Native(), frame, connectedFrame);
  world_.addConstraint(constraint_.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

void Hinge::Untie() {
  if (constraint_) world_.removeConstraint(constraint_.get());
  constraint_.reset();
}

// A plain torque would shake a light leg apart. So the spring is a motor that has the spring's strength, but never
// turns the leg faster than the rate at which spring and damper balance.
void Hinge::BeginSubstep(float seconds) {
  const float resistance = component_.damper_ + component_.spring_ * seconds;
  if (!constraint_ || !(resistance > 0)) return;

  const btRigidBody& own = constraint_->getRigidBodyA();
  const btVector3 axis = (own.getWorldTransform() * constraint_->getAFrame()).getBasis().getColumn(2);
  const float rate = axis.dot(own.getAngularVelocity() - constraint_->getRigidBodyB().getAngularVelocity());
  const float balancedRate = -constraint_->getHingeAngle() * component_.spring_ / resistance;
  constraint_->enableAngularMotor(true, balancedRate, std::abs(balancedRate - rate) * resistance * seconds);
}

}  // namespace skyhook::bullet
