/*
 * Plays a combat level to its end. The targets are listed once and attacked in turn: the pilot
 * flies to a firing place in front of each, hovers there and shoots whenever a simulated shot
 * would hit. On television it first visits a refuelling pad lying to the left of the target.
 * Landing on the goal pad then closes the level.
 */
#include "support/combat_pilot.h"

#include "combat/scenes/combat_newgame.h"
#include "combat/targets/ground_crust_mission_item.h"
#include "combat/weapons/player_weapon_launcher.h"
#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "framework/input/my_layers.h"
#include "framework/product/configure.h"
#include "rescue/landing/landed_upon_sensor.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

/// Further than a gun shoots, and nearer than the ship does.
constexpr float kStandOff = 31;
// Distance kept from a wall that faces the target.
constexpr float kHeadroom = 7;
constexpr int kFramesBetweenShots = 20;

SceneObject* FindPad(LandedUponPreset preset) {
  for (const LandedUponSensor* sensor : FindComponents<LandedUponSensor>()) {
    if (sensor->preset == preset) return &sensor->Object();
  }
  return nullptr;
}

Vec2 FiringPlace(const SceneObject& target) {
  // The ray starts 1 off the target, clear of its base. A wall hit at 20 gives a place 13 from the
  // target; with nothing hit within 38 the full 31 is used. At exactly 38 both rules agree.
  const auto wall = Physics::Raycast(target.Position() + target.Up(), target.Up(), kStandOff + kHeadroom,
                                     {.layers = MyLayers::Terrain()});
  return target.Position() + target.Up() * (wall ? wall->distance - kHeadroom : kStandOff);
}

/// Whether a shot that left the ship now at `speed` along its up axis would meet `target` first.
bool WouldHit(const SceneObject& target, float speed) {
  // The flight is followed in steps of 0.1 s: gravity changes the velocity, a ray checks the
  // stretch ahead, then the position moves on. The shot inherits the ship's own velocity. The
  // player's layers are left out, or the ray could meet the ship it starts from.
  Vec3 position = STATE::goPlayer->Position();
  Vec3 velocity = STATE::goPlayer->Up() * speed + Vec3(Pilot::Velocity(), 0);
  constexpr float kStep = 0.1f;
  for (float seconds = 0; seconds < PlayerWeaponLauncher::kProjectileSeconds; seconds += kStep) {
    velocity += PlayerWeaponLauncher::kProjectileGravity * kStep;
    const auto hit = Physics::Raycast(position, velocity, Length(velocity) * kStep, {.layers = ~LayerMask(MyLayers::Player())});
    // The first thing met decides, so terrain in front of the target means no shot.
    if (hit) return hit->collider.Object().IsWithin(target);
    position += velocity * kStep;
  }
  return false;
}

}  // namespace

void CombatPilot::FlyLevel() {
  AwaitShip();
  // Collected as Refs before the first attack, because targets vanish along the way, and one may
  // already be gone when its turn comes.
  std::vector<Ref<SceneObject>> targets;
  for (const auto* item : FindComponents<GroundCrustMissionItem>()) targets.emplace_back(item->Object());
  for (const Ref<SceneObject>& target : targets) {
    if (!target) continue;
    if (configure::TV()) RefuelBefore(*target);
    Attack(*target);
  }
  Visit(GoalPad());
  WaitUntil([] { return Scenes::IsOpen(combat_newgame::s_CombatComplete); }, "the level's end");
}

void CombatPilot::AwaitShip() {
  game_.RunUntil([] { return STATE::goPlayer && STATE::YouAreLanded; }, "the ship's settling");
}

void CombatPilot::Attack(SceneObject& object) {
  // Held as a Ref, since the object is destroyed during the attack and the reference would then
  // dangle.
  const Ref<SceneObject> target = object;
  const bool hanging = target->Up().y < 0;
  // A hanging target is shot from below with the gun. A standing one is bombed from above, and the
  // negative speed sends the bomb down the ship's up axis.
  const float speed = hanging ? CBM::Combat::PlayerBulletVelocity().fValue() : -CBM::Combat::PlayerBombVelocity().fValue();
  const char* key = hanging ? "LeftControl" : configure::TV() ? "Return" : "Space";
  const Vec2 place = FiringPlace(*target);
  FlyTo(place);

  // Starts at the limit, so the first call may already shoot. A shot resets the count to 0, the
  // next call makes it 1 and releases the key, and the 21st may shoot again.
  int framesSinceShot = kFramesBetweenShots;
  const auto fireUntilGone = [&] {
    if (++framesSinceShot == 1) game_.Drive(fmt::format("up {}", key));
    if (target && framesSinceShot > kFramesBetweenShots && WouldHit(*target, speed)) {
      game_.Drive(fmt::format("down {}", key));
      framesSinceShot = 0;
    }
    return !target;
  };
  HoverUntil(place, fireUntilGone, "the end of " + target->Name());
}

void CombatPilot::Visit(const SceneObject& pad) {
  LandBelow(pad.Position() + 4.0f * kUp);
  // The half second beyond the required dwell time gives the pad time to respond.
  WaitUntil([] { return STATE::YouAreLandedTime > LandedUponSensor::RequisiteDwellTime + 0.5f; }, "the pad's answer");
}

SceneObject& CombatPilot::GoalPad() {
  SceneObject* goal = FindPad(LandedUponPreset::MISSION_COMPLETE);
  if (!goal) throw std::runtime_error("the level has no goal");
  return *goal;
}

void CombatPilot::RefuelBefore(const SceneObject& target) {
  const SceneObject* pad = FindPad(LandedUponPreset::REFUEL);
  // Pads further right than the target are left for a later one.
  if (pad && pad->Position().x < target.Position().x) Visit(*pad);
}

}  // namespace skyhook
