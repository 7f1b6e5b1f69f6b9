#include "support/pilots/rocket_route.h"

#include <algorithm>
#include <array>

#include "criticalmass/lightning/lightning_post_timed_toggler.h"
#include "criticalmass/payload/cm_payload_controller.h"
#include "criticalmass/rocket/damage_properties.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/playfield/xy_bounds_tester.h"
#include "support/pilots/grid_search.h"

namespace skyhook {
namespace {

/// A whole number of cells makes the beam's length, so that the payload hangs in a cell too.
constexpr float kCellSize = 0.75f;
constexpr GridSearch::Cell kToPayload{0, -4};

/// The radii at which the room around a cell is probed. The rocket fits within the last.
constexpr std::array kProbes{3.2f, 2.4f, 1.8f, 1.3f, 1.0f, 0.7f};

/// Deadly things count as this much nearer than they are.
constexpr float kDeadlyMargin = 0.6f;

// Costs, in units of way.
constexpr float kCostOfDragging = 60;
constexpr float kCostOutOfBounds = 20;
constexpr float kCostOfSideApproach = 40;

bool IsDeadly(const Collider& collider) {
  const auto* properties = collider.GetComponent<DamageProperties>();
  return properties && properties->Deadly;
}

/// Lightning is no wall: the pilot waits for it.
bool IsWall(const Collider& collider) {
  const SceneObject& object = collider.Object();
  if (collider.AttachedBody() || object.GetComponentInParents<CMPayloadController>()) return false;
  return !(IsDeadly(collider) && object.GetComponentInParents<LightningPostTimedToggler>());
}

const QueryFilter kWalls{.triggers = false, .accept = IsWall};

float ClearanceAt(Vec2 point) {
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

float CostOfSqueezing(float clearance) { return clearance > 0 ? std::pow(kProbes.front() / clearance, 2.0f) - 1 : 0; }

/// Searches a grid that has a cell right above the target.
class RocketRouteSearch : public GridSearch {
 public:
  RocketRouteSearch(Vec2 target, bool carrying) : target_(target), carrying_(carrying) {}

  RocketRoute From(Vec2 rocket) {
    RocketRoute route;
    for (const Cell cell : CheapestWayFrom(Cell(glm::round((rocket - target_) / kCellSize)))) {
      route.push_back({PointOf(cell), std::min(Clearance(cell), Clearance(carrying_ ? cell + kToPayload : cell))});
    }
    return route;
  }

 private:
  Vec2 PointOf(Cell cell) const { return target_ + Vec2(cell) * kCellSize; }
  static float RangeOf(Cell cell) { return Length(Vec2(cell)) * kCellSize; }

  float MeasureClearance(Cell cell) const override { return ClearanceAt(PointOf(cell)); }

  float CostPerUnit(Cell cell) {
    float cost = 1 + CostOfSqueezing(Clearance(cell));
    if (!IsOnPlayfield(PointOf(cell))) cost += kCostOutOfBounds;
    if (carrying_) {
      const float below = Clearance(cell + kToPayload);
      const bool snags = below == 0 || Clearance(cell + kToPayload / 2) == 0;
      cost += snags ? kCostOfDragging : CostOfSqueezing(below);
    }
    return cost;
  }

  /// The beam takes hold through a wall, and the payload would then never come out.
  bool IsBehindWallFromPayload(Cell cell) const {
    return !carrying_ && RangeOf(cell) < kBeamLength + kCellSize && !CanSee(PointOf(cell), target_);
  }

  bool IsInReach(Cell cell) const { return RangeOf(cell) <= kBeamLength && CanSee(PointOf(cell), target_); }

  std::optional<float> CostOfStep(Cell from, Cell to) override {
    const bool hooked = !carrying_ && IsInReach(from);
    if (hooked || Clearance(to) == 0 || IsBehindWallFromPayload(to)) return std::nullopt;
    return RangeOf(to - from) * CostPerUnit(to);
  }

  std::optional<float> CostOfEnding(Cell cell) const override {
    if (!IsInReach(cell)) return std::nullopt;
    const float askew = 1 - Normalized(Vec2(cell)).y;
    const float tooNear = kBeamLength - RangeOf(cell);
    return kCostOfSideApproach * (askew + tooNear);
  }

  float EstimateFrom(Cell cell) const override { return std::max(0.0f, RangeOf(cell) - kBeamLength); }

  Vec2 target_;
  bool carrying_;
};

}  // namespace

RocketRoute PlanRocketRoute(Vec2 rocket, Vec2 target, bool carrying) {
  return RocketRouteSearch(target, carrying).From(rocket);
}

}  // namespace skyhook
