#include "engine/physics/bullet/hinge.h"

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

// The spring is a soft motor, which the solver keeps stable however light the leg is; a plain torque would not be.
void Hinge::BeginSubstep(float seconds) {
  const float resistance = component_.damper_ + component_.spring_ * seconds;
  if (!constraint_ || !(resistance > 0)) return;

  const btRigidBody& own = constraint_->getRigidBodyA();
  const btVector3 axis = (own.getWorldTransform() * constraint_->getAFrame()).getBasis().getColumn(2);
  const float inverseInertia =
      own.computeAngularImpulseDenominator(axis) + constraint_->getRigidBodyB().computeAngularImpulseDenominator(axis);
  if (inverseInertia <= 0) return;

  constraint_->enableAngularMotor(true, -constraint_->getHingeAngle() * component_.spring_ / resistance,
                                  BT_LARGE_FLOAT);
  constraint_->setParam(BT_CONSTRAINT_CFM, 1 / (seconds * resistance * inverseInertia));
}

}  // namespace skyhook::bullet
