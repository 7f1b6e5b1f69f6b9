#pragma once

#include <box2d/b2_math.h>

#include <cmath>

#include "engine/physics/body_rules.h"

/// The workings of the 2D physics. Only engine/physics2d includes these headers.
namespace skyhook::box2d {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

/// A place and a direction in the plane.
struct Pose {
  Vec2 position{0};
  float radians = 0;

  bool operator==(const Pose&) const = default;
};

/// The pose of the point `offset` of the object, seen along z.
inline Pose PoseOf(const SceneObject& object, Vec2 offset = {0, 0}) {
  const Vec3 right = object.Right();
  return {object.ToWorld(Vec3(offset, 0)), std::atan2(right.y, right.x)};
}

inline bool IsSanePose(const Pose& pose) { return IsSane(Vec3(pose.position, pose.radians)); }

}  // namespace skyhook::box2d
