/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, and tests poses
 * for sane values.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/body_rules.h"

/// The workings of the 3D physics. Only engine/physics includes these headers.
namespace skyhook::bullet {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
// `Quat` is built with w first, whereas Bullet's constructor takes it last.
inline Quat FromBullet(const btQuaternion& rotation) {
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

inline btTransform PoseOf(const SceneObject& object) { return ToBullet(object.Position(), object.Rotation()); }

// The product holds the sum of each row of the basis, so a NaN in any of its nine entries shows
// up.
inline bool IsSanePose(const btTransform& pose) {
  return IsSane(FromBullet(pose.getOrigin())) && IsSane(FromBullet(pose.getBasis() * btVector3(1, 1, 1)));
}

}  // namespace skyhook::bullet
