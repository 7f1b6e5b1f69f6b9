/*
 * Sets up combat levels when their scenes start. The bombing range feels for the ground with rays
 * at evenly spaced drop points, puts a pad at either end and targets between them, and creates the
 * player's spawn point above the start. The lighting component only passes on to the rescue mode's
 * setup.
 */
#include "combat/levels/combat_scenes.h"

#include "combat/scenes/combat_playing.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "rescue/landing/landed_upon_sensor.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr int kLastDropPoint = 9;
constexpr float kRangeStart = 40;
constexpr float kRangeLength = 320;
constexpr float kDropHeight = 50;
constexpr float kDropReach = 200;

// Above the ground.
constexpr Vec3 kPadOffset{0, 5, 0};
constexpr Vec3 kSpawnOffset{0, 7, 0};

Vec3 GroundAt(int dropPoint) {
  // Point 0 lies at x = 40, point 1 at 40 + 320 / 9, about 75.6, and point 9 at 360. The ray
  // reaches from y = 50 down to y = -150; where it hits nothing, the point at y = 50 is used as it
  // is.
  const Vec3 above{kRangeStart + dropPoint * kRangeLength / kLastDropPoint, kDropHeight, 0};
  const std::optional<RayHit> hit = Physics::Raycast(above, kDown, kDropReach);
  return hit ? hit->point : above;
}

}  // namespace

void combatscene_bombing_range_1::Describe(Fields<combatscene_bombing_range_1>& fields) {
  fields.Add("GOC_Targets", &combatscene_bombing_range_1::GOC_Targets);
  fields.Add("PlayerStart", &combatscene_bombing_range_1::PlayerStart);
  fields.Add("PlayerGoal", &combatscene_bombing_range_1::PlayerGoal);
}

// The ground's colliders have to exist by now, so on crust slabs this component must start after
// the realizer.
void combatscene_bombing_range_1::OnStart() {
  // Measured once, before the pad is there, so the pad cannot raise the spawn point that reuses it
  // below.
  const Vec3 start = GroundAt(0);
  Place(PlayerStart, start + kPadOffset);
  for (int dropPoint = 1; dropPoint < kLastDropPoint; ++dropPoint) Place(nullptr, GroundAt(dropPoint));

  SceneObject& goal = Place(PlayerGoal, GroundAt(kLastDropPoint) + kPadOffset);
  // Whatever the goal's sensors were set to, a landing on them now counts as completing the
  // mission.
  for (LandedUponSensor* sensor : goal.GetComponentsInChildren<LandedUponSensor>()) {
    sensor->preset = LandedUponPreset::MISSION_COMPLETE;
  }
  SceneObject::Create(combat_playing::kPlayerSpawn).SetPosition(start + kSpawnOffset);
}

SceneObject& combatscene_bombing_range_1::Place(const Ref<SceneObject>& pad, Vec3 position) const {
  if (pad) return Instantiate(*pad, position);
  // Each call moves the shared collection on to its next pick, although this method is const. A
  // missing collection and one that yields nothing both end in the exception below.
  const SceneObject* target = GOC_Targets ? GOC_Targets->PickNextShuffled() : nullptr;
  if (!target) throw std::runtime_error("the bombing range has no targets");
  return Instantiate(*target, position);
}

void combatscene_skyhook_lighting::OnStart() { STATE::SetupSkyhookLighting(); }

}  // namespace skyhook
