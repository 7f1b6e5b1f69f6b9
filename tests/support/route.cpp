/*
 * Finds a route between two points at z = 0 round the fixed scenery, and measures heights above
 * it. The search keeps one `Visit` for each cell it has touched, which saves measuring the
 * clearance twice and links the cell towards the goal. As soon as a cell near the start is taken
 * from the queue, those links are followed to give the route. If the queue runs dry or the visits
 * reach their limit, it throws.
 */
#include "support/route.h"

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace skyhook {
namespace {

constexpr float kCellSize = 2;
// The grid has no edges, so without a limit the search for a start that is walled in would not
// end.
constexpr size_t kMostCells = 60'000;

/// The grades of room that a cell can have, from all that is wanted to the least that will do.
constexpr std::array kClearances{9.0f, 7.0f, 5.5f, 4.0f, 2.8f};

constexpr float kDangerTightness = 3;

using Cell = std::pair<int, int>;

// The endless cost lets the first way into an open cell count as an improvement.
struct Visit {
  float clearance = 0;
  float cost = Physics::kEndless;
  Cell towardsGoal;
};

QueryFilter Scenery() {
  return {.triggers = false, .accept = [](const Collider& collider) { return !collider.AttachedBody(); }};
}

float ClearanceAt(Vec2 point) {
  for (const float clearance : kClearances) {
    if (Physics::OverlapSphere({point, 0}, clearance, Scenery()).empty()) return clearance;
  }
  return 0;
}

}  // namespace

// An A* search from the goal backwards, so that the goal is the middle of a cell and the route reads off forwards.
std::vector<RoutePoint> PlanRoute(Vec2 from, Vec2 to, const DangerTest& isDangerous) {
  const auto middle = [&](Cell cell) { return to + Vec2(cell.first, cell.second) * kCellSize; };
  const Cell goal{0, 0};
  std::map<Cell, Visit> visits{{goal, {ClearanceAt(to), 0, goal}}};
  // `std::greater` puts the smallest sum of cost so far and distance left on top.
  std::priority_queue<std::pair<float, Cell>, std::vector<std::pair<float, Cell>>, std::greater<>> open;
  open.emplace(0, goal);

  while (!open.empty() && visits.size() < kMostCells) {
    Cell cell = open.top().second;
    open.pop();
    // The nearest middle is at most 1.42 units from the start, so a reach of 2.5 is sure to
    // include a cell.
    if (Length(middle(cell) - from) < 1.25f * kCellSize) {
      std::vector<RoutePoint> route{{middle(cell), visits[cell].clearance}};
      while (cell != goal) {
        cell = visits[cell].towardsGoal;
        route.push_back({middle(cell), visits[cell].clearance});
      }
      return route;
    }

    // The nine values cover a block of 3 by 3 cells: 5 gives the offset (1, 0), and 4 gives the
    // cell itself, which is skipped because it gets no cheaper.
    for (int i = 0; i < 9; ++i) {
      const Cell next{cell.first + i % 3 - 1, cell.second + i / 3 - 1};
      const auto [entry, isNew] = visits.try_emplace(next);
      Visit& visit = entry->second;
      if (isNew) visit.clearance = ClearanceAt(middle(next));
      // A blocked cell stays in the map, so it is not measured again, but it counts towards the
      // limit.
      if (visit.clearance == 0) continue;
      // Clearance 2.8 gives a tightness of about 3.21, so a straight step of 2 units costs about
      // 20.7 instead of 2.
      const float tightness =
          kClearances.front() / visit.clearance + (isDangerous && isDangerous(middle(next)) ? kDangerTightness : 0);
      const float cost = visits[cell].cost + Length(middle(next) - middle(cell)) * tightness * tightness;
      if (cost >= visit.cost) continue;
      visit.cost = cost;
      visit.towardsGoal = cell;
      // A cell that gets cheaper is queued again. Its older entry comes up later and improves
      // nothing.
      open.emplace(cost + Length(middle(next) - from), next);
    }
  }
  throw std::runtime_error(fmt::format("no route from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y));
}

float HeightAboveGround(Vec2 point) {
  const auto hit = Physics::Raycast({point, 0}, kDown, Physics::kEndless, Scenery());
  return hit ? hit->distance : Physics::kEndless;
}

}  // namespace skyhook
