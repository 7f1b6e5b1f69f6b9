/*
 * Plans a ship's way across the plane z = 0 by a search over square cells laid out around the
 * goal. The largest sphere that fits at a cell without touching scenery sets its clearance, and
 * tight or dangerous cells cost more, so that a longer way through open space can win. The search
 * class supplies these measures to `GridSearch`, and `PlanShipRoute` turns an empty result into an
 * exception.
 */
#include "support/pilots/ship_route.h"

#include <array>
#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/pilots/grid_search.h"

namespace skyhook {
namespace {

constexpr float kCellSize = 2;

/// The grades of room that a cell can have, from all that is wanted to the least that will do.
constexpr std::array kClearances{9.0f, 7.0f, 5.5f, 4.0f, 2.8f};

constexpr float kDangerTightness = 3;

// Triggers and colliders attached to a body are no obstacles, so what is left is the fixed
// scenery.
QueryFilter Scenery() {
  return {.triggers = false, .accept = [](const Collider& collider) { return !collider.AttachedBody(); }};
}

/// Searches from the goal backwards, so that the goal is the middle of a cell.
class ShipRouteSearch : public GridSearch {
 public:
  ShipRouteSearch(Vec2 from, Vec2 to, const DangerTest& isDangerous)
      : from_(from), to_(to), isDangerous_(isDangerous) {}

  std::vector<RoutePoint> Route() {
    std::vector<RoutePoint> route;
    // The way begins at the goal's cell, {0, 0}, so it is reversed before it is returned.
    for (const Cell cell : CheapestWayFrom({0, 0})) route.push_back({Middle(cell), Clearance(cell)});
    return {route.rbegin(), route.rend()};
  }

 private:
  Vec2 Middle(Cell cell) const { return to_ + Vec2(cell) * kCellSize; }

  // The grades fall from 9 to 2.8, so the first sphere that touches nothing is the best grade. 0
  // marks a blocked cell, which `CostOfStep` refuses.
  float MeasureClearance(Cell cell) const override {
    for (const float clearance : kClearances) {
      if (Physics::OverlapSphere({Middle(cell), 0}, clearance, Scenery()).empty()) return clearance;
    }
    return 0;
  }

  std::optional<float> CostOfStep(Cell from, Cell to) override {
    if (Clearance(to) == 0) return std::nullopt;
    const bool dangerous = isDangerous_ && isDangerous_(Middle(to));
    // A straight step of 2 units costs 2 in the open, about 10.1 at clearance 4 (2.25 squared,
    // times 2), and 32 in an open but dangerous place (4 squared, times 2).
    const float tightness = kClearances.front() / Clearance(to) + (dangerous ? kDangerTightness : 0);
    return Length(Middle(to) - Middle(from)) * tightness * tightness;
  }

  // The start rarely lies on the middle of a cell. It is at most 1.42 units from the nearest one,
  // well within the 2.5 allowed here.
  std::optional<float> CostOfEnding(Cell cell) const override {
    const float rest = EstimateFrom(cell);
    return rest < 1.25f * kCellSize ? std::optional(rest) : std::nullopt;
  }

  // Tightness is at least 1, so the straight distance never overestimates the cost of the steps.
  float EstimateFrom(Cell cell) const override { return Length(Middle(cell) - from_); }

  Vec2 from_;
  Vec2 to_;
  const DangerTest& isDangerous_;
};

}  // namespace

std::vector<RoutePoint> PlanShipRoute(Vec2 from, Vec2 to, const DangerTest& isDangerous) {
  std::vector<RoutePoint> route = ShipRouteSearch(from, to, isDangerous).Route();
  if (route.empty())
    throw std::runtime_error(fmt::format("no route from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y));
  return route;
}

float HeightAboveGround(Vec2 point) {
  const auto hit = Physics::Raycast({point, 0}, kDown, Physics::kEndless, Scenery());
  return hit ? hit->distance : Physics::kEndless;
}

}  // namespace skyhook
