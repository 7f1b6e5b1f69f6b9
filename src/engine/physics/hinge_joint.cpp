#include "engine/physics/hinge_joint.h"

#include "engine/physics/bullet/world.h"

namespace skyhook {

HingeJoint& HingeJoint::Attach(SceneObject& object, Rigidbody& connectedBody, Vec3 anchor, Vec3 axis) {
  HingeJoint& hinge = object.AddComponent<HingeJoint>();
  hinge.connectedBody_ = connectedBody;
  hinge.anchor_ = anchor;
  hinge.axis_ = axis;
  hinge.TakeRestPose();
  return hinge;
}

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
  fields.Add("connectedBody", &HingeJoint::connectedBody_);
  fields.Add("anchor", &HingeJoint::anchor_);
  fields.Add("axis", &HingeJoint::axis_);
  fields.Add("spring", &HingeJoint::spring_);
  fields.Add("damper", &HingeJoint::damper_);
}

void HingeJoint::OnEnable() { bullet::World::Current().Add(*this); }
void HingeJoint::OnDisable() { bullet::World::Current().Remove(*this); }

// Taken now and not at the next step, by when a moving body has left the pose at which the frame saw it.
void HingeJoint::TakeRestPose() {
  if (!connectedBody_) return;
  const SceneObject& connected = connectedBody_->Object();
  rest_ = {Object().ToLocal(connected.Position()), glm::inverse(Object().Rotation()) * connected.Rotation()};
}

}  // namespace skyhook
