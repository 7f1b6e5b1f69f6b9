#pragma once

#include "engine/physics/rigidbody.h"

namespace skyhook {

namespace bullet {
class Hinge;
}

/// Ties the body of its object to another so that they can only turn about one axis, starting from the way they stand
/// when it is made. The two do not collide with each other. While either body is missing the hinge does nothing.
class HingeJoint : public Component {
 public:
  /// `anchor` and `axis` are in the space of `object`.
  static HingeJoint& Attach(SceneObject& object, Rigidbody& connectedBody, Vec3 anchor, Vec3 axis);
  static void Describe(Fields<HingeJoint>& fields);

  Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }

 private:
  friend class bullet::Hinge;

  /// Where the connected body stands, in the space of this object, when the hinge is at rest.
  struct RestPose {
    Vec3 position;
    Quat rotation;
  };

  void OnCreate() override { TakeRestPose(); }
  void OnEnable() override;
  void OnDisable() override;
  void TakeRestPose();

  Ref<Rigidbody> connectedBody_;
  Vec3 anchor_ = kZero;
  Vec3 axis_ = kForward;

  /// For a sprung leg: the torque for each radian away from rest, and for each radian a second.
  float spring_ = 0;
  float damper_ = 0;

  RestPose rest_{kZero, kNoRotation};
};

}  // namespace skyhook
