/*
 * Plans a way for the rocket, alone or with the payload hanging below it, to a cell from which the
 * target is in reach and in sight. PlanRoute() runs a Planner once: From() takes the cheapest
 * candidate from open_, Expand() prices its neighbours, and RouteTo() walks back along the
 * recorded cells. The prices rest on the room around a cell, which is measured with physics
 * queries and kept in clearances_.
 */
#include "criticalmass/pilot/route_planner.h"

#include <algorithm>
#include <array>
#include <queue>
#include <unordered_map>

#include "criticalmass/lightning/lightning_post_timed_toggler.h"
#include "criticalmass/payload/cm_payload_controller.h"
#include "criticalmass/rocket/damage_properties.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/playfield/xy_bounds_tester.h"

namespace skyhook {
namespace {

using Cell = glm::ivec2;

/// A whole number of cells makes the beam's length, so that the payload hangs in a cell too.
constexpr float kCellSize = 0.75f;
constexpr Cell kToPayload{0, -4};

/// The radii at which the room around a cell is probed. The rocket fits within the last.
constexpr std::array kProbes{3.2f, 2.4f, 1.8f, 1.3f, 1.0f, 0.7f};

/// Deadly things count as this much nearer than they are.
constexpr float kDeadlyMargin = 0.6f;

// Costs, in units of way.
constexpr float kCostOfDragging = 60;
constexpr float kCostOutOfBounds = 20;
constexpr float kCostOfSideApproach = 40;

constexpr size_t kMaxCells = 60000;

struct CellHash {
  size_t operator()(Cell cell) const { return cell.x * 73856093u ^ cell.y * 19349663u; }
};

template <class Value>
using CellMap = std::unordered_map<Cell, Value, CellHash>;

bool IsDeadly(const Collider& collider) {
  const auto* properties = collider.GetComponent<DamageProperties>();
  return properties && properties->Deadly;
}

/// Lightning is no wall: the pilot waits for it.
bool IsWall(const Collider& collider) {
  const SceneObject& object = collider.Object();
  // The payload is itself a target, and its own collider would block the view to it.
  if (collider.AttachedBody() || object.GetComponentInParents<CMPayloadController>()) return false;
  return !(IsDeadly(collider) && object.GetComponentInParents<LightningPostTimedToggler>());
}

const QueryFilter kWalls{.triggers = false, .accept = IsWall};

// Gives the largest probe that is free, or 0 for a blocked place. A harmless wall 2.5 away gives
// 2.4; a deadly one there is caught by 2.4 + 0.6, and the result is 1.8.
float MeasureClearance(Vec2 point) {
  for (const float radius : kProbes) {
    if (!Physics::OverlapSphere({point, 0}, radius, kWalls).empty()) continue;
    if (std::ranges::none_of(Physics::OverlapSphere({point, 0}, radius + kDeadlyMargin, kWalls),
                             [](const Collider* wall) { return IsDeadly(*wall); })) {
      return radius;
    }
  }
  return 0;
}

bool CanSee(Vec2 from, Vec2 to) { return !Physics::Raycast({from, 0}, {to - from, 0}, Length(to - from), kWalls); }

bool IsOnPlayfield(Vec2 point) {
  if (!XYBoundsTester::Instance) return true;
  return std::ranges::any_of(XYBoundsTester::Instance->Object().Children(), [point](const SceneObject* box) {
    return glm::all(glm::lessThan(glm::abs(point - Vec2(box->Position())), Vec2(box->LocalScale()) / 2.0f));
  });
}

// The full room of 3.2 costs nothing extra, while 0.7 costs about 19.9 more per unit. A clearance
// of 0 gives 0, as the callers deal with blocked cells themselves.
float CostOfSqueezing(float clearance) { return clearance > 0 ? std::pow(kProbes.front() / clearance, 2.0f) - 1 : 0; }

/// An A* search on a grid that has a cell right above the target.
class Planner {
 public:
  Planner(Vec2 target, bool carrying) : target_(target), carrying_(carrying) {}

  Route From(Vec2 rocket) {
    const Cell start(glm::round((rocket - target_) / kCellSize));
    // The start is its own predecessor, which is how RouteTo() knows where to stop.
    visits_[start] = {0, start};
    open_.push({0, start, false});
    while (!open_.empty() && visits_.size() < kMaxCells) {
      const Candidate next = open_.top();
      open_.pop();
      // An arrival counts when it is taken from the queue, not when it is found, so that a cheaper
      // one can still overtake it.
      if (next.arrival) return RouteTo(next.cell);
      Expand(next.cell);
    }
    return {};
  }

 private:
  struct Visit {
    float cost;
    Cell from;
    bool expanded = false;
  };

  struct Candidate {
    float estimate;
    Cell cell;
    bool arrival;
    // The comparison is turned round, because the priority queue hands out its greatest element
    // first.
    bool operator<(const Candidate& other) const { return estimate > other.estimate; }
  };

  Vec2 PointOf(Cell cell) const { return target_ + Vec2(cell) * kCellSize; }
  static float RangeOf(Cell cell) { return Length(Vec2(cell)) * kCellSize; }

  float Clearance(Cell cell) {
    const auto [known, isNew] = clearances_.try_emplace(cell);
    if (isNew) known->second = MeasureClearance(PointOf(cell));
    return known->second;
  }

  float CostPerUnit(Cell cell) {
    float cost = 1 + CostOfSqueezing(Clearance(cell));
    if (!IsOnPlayfield(PointOf(cell))) cost += kCostOutOfBounds;
    if (carrying_) {
      const float below = Clearance(cell + kToPayload);
      // The beam is probed halfway down as well. Dragging is dear but not forbidden, so a narrow
      // passage can still be planned.
      const bool snags = below == 0 || Clearance(cell + kToPayload / 2) == 0;
      cost += snags ? kCostOfDragging : CostOfSqueezing(below);
    }
    return cost;
  }

  /// The beam takes hold through a wall, and the payload would then never come out.
  bool IsBehindWallFromPayload(Cell cell) const {
    return !carrying_ && RangeOf(cell) < kBeamLength + kCellSize && !CanSee(PointOf(cell), target_);
  }

  void Expand(Cell cell) {
    Visit& visit = visits_[cell];
    // A cell is queued again when a cheaper way to it is found; the later copies end here.
    if (std::exchange(visit.expanded, true)) return;
    const float cost = visit.cost;
    if (RangeOf(cell) <= kBeamLength && CanSee(PointOf(cell), target_)) {
      // The value of askew is 0 right above the target, 1 level with it and 2 right below, so
      // hanging level costs 40 more.
      const float askew = 1 - Normalized(Vec2(cell)).y;
      const float tooNear = kBeamLength - RangeOf(cell);
      open_.push({cost + kCostOfSideApproach * (askew + tooNear), cell, true});
      // With the payload the neighbours are tried as well, since a better place may lie beyond
      // this one.
      if (!carrying_) return;
    }
    for (const Cell step : {Cell(1, 0), {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
      const Cell next = cell + step;
      if (Clearance(next) == 0 || IsBehindWallFromPayload(next)) continue;
      const float total = cost + RangeOf(step) * CostPerUnit(next);
      const auto [known, isNew] = visits_.try_emplace(next, Visit{total, cell});
      if (!isNew && total >= known->second.cost) continue;
      // The new entry is marked as not expanded, so the lower cost gets passed on to the
      // neighbours.
      known->second = {total, cell};
      // A unit of way costs at least 1, so the distance left to the beam's reach does not
      // overstate the rest.
      open_.push({total + std::max(0.0f, RangeOf(next) - kBeamLength), next, false});
    }
  }

  Route RouteTo(Cell end) {
    Route route;
    for (Cell cell = end;; cell = visits_[cell].from) {
      route.push_back({PointOf(cell), std::min(Clearance(cell), Clearance(carrying_ ? cell + kToPayload : cell))});
      if (visits_[cell].from == cell) break;
    }
    std::ranges::reverse(route);
    return route;
  }

  Vec2 target_;
  bool carrying_;
  CellMap<float> clearances_;
  CellMap<Visit> visits_;
  std::priority_queue<Candidate> open_;
};

}  // namespace

// The route is empty when the candidates run out, or the visited cells reach kMaxCells, before an
// arrival is taken.
Route PlanRoute(Vec2 rocket, Vec2 target, bool carrying) { return Planner(target, carrying).From(rocket); }

}  // namespace skyhook
