#pragma once

#include <functional>
#include <vector>

#include "engine/base/maths.h"

namespace skyhook {

/// A place on a route, with the free room around it.
struct RoutePoint {
  Vec2 position;
  float clearance;
};

/// Tells the places that a route should cross only if it must.
using DangerTest = std::function<bool(Vec2)>;

/// A way through the static colliders at z = 0, in short steps, that gives them a wide berth where it can. It throws
/// when there is none that a ship fits through.
std::vector<RoutePoint> PlanShipRoute(Vec2 from, Vec2 to, const DangerTest& isDangerous = {});

/// The distance from `point` down to the nearest static collider.
float HeightAboveGround(Vec2 point);

}  // namespace skyhook
