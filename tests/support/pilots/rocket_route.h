#pragma once

#include <vector>

#include "engine/base/maths.h"

namespace skyhook {

/// A point for the rocket to pass, and the room that it and its load have there.
struct Waypoint {
  Vec2 point;
  float clearance;
};

using RocketRoute = std::vector<Waypoint>;

/// The beam's length, and so the distance at which a payload is picked up and from which it is delivered.
inline constexpr float kBeamLength = 3;

/// Finds a way for the rocket through the level's colliders to the beam's length from `target`, ending above it if
/// there is room. The way keeps to the middle of passages and to the playfield. It is empty when there is none.
RocketRoute PlanRocketRoute(Vec2 rocket, Vec2 target, bool carrying);

}  // namespace skyhook
