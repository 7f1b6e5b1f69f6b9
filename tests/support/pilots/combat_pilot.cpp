/*
 * Plays a Combat level from the first landing to the report: it waits for the ship, destroys the
 * mission items one by one and lands on the goal. For each target it works out a place to hover,
 * flies there and shoots whenever a simulated shot would hit. The guns found while waiting for the
 * ship feed the danger test set in the constructor, so AwaitShip has to run before that test can
 * report anything.
 */
#include "support/pilots/combat_pilot.h"

#include "combat/scenes/combat_newgame.h"
#include "combat/targets/ground_crust_gun_base1_controller.h"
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
// Room left between the ship and terrain that cuts the stand-off short.
constexpr float kHeadroom = 7;
constexpr int kFramesBetweenShots = 20;

SceneObject* FindPad(LandedUponPreset preset) {
  for (const LandedUponSensor* sensor : FindComponents<LandedUponSensor>()) {
    if (sensor->preset == preset) return &sensor->Object();
  }
  return nullptr;
}

Vec2 FiringPlace(const SceneObject& target) {
  // The ray starts one unit out from the target. With terrain 20 along it, the ship hovers 13 from
  // the target, which leaves 8 to the terrain; with no terrain within 38 it hovers at 31.
  const auto wall = Physics::Raycast(target.Position() + target.Up(), target.Up(), kStandOff + kHeadroom,
                                     {.layers = MyLayers::Terrain()});
  return target.Position() + target.Up() * (wall ? wall->distance - kHeadroom : kStandOff);
}

/// Whether a shot that left the ship now at `speed` along its up axis would meet `target` first.
bool WouldHit(const SceneObject& target, float speed) {
  // Follows the shot in steps of 0.1 seconds, starting with the ship's own velocity added to the
  // muzzle speed. The first thing met decides, so terrain in front of the target means a miss.
  Vec3 position = STATE::goPlayer->Position();
  Vec3 velocity = STATE::goPlayer->Up() * speed + Vec3(ShipPilot::Velocity(), 0);
  constexpr float kStep = 0.1f;
  for (float seconds = 0; seconds < PlayerWeaponLauncher::kProjectileSeconds; seconds += kStep) {
    velocity += PlayerWeaponLauncher::kProjectileGravity * kStep;
    // Leaves out the player's layers, or the ship itself could stop the ray.
    const auto hit =
        Physics::Raycast(position, velocity, Length(velocity) * kStep, {.layers = ~LayerMask(MyLayers::Player())});
    if (hit) return hit->collider.Object().IsWithin(target);
    position += velocity * kStep;
  }
  return false;
}

// A gun covers the half of a disc that lies on its upper side, with the stand-off as radius.
bool Covers(const SceneObject& gun, Vec2 place) {
  const Vec3 way = Vec3(place, 0) - gun.Position();
  return Length(way) < kStandOff && Dot(way, gun.Up()) > 0;
}

}  // namespace

CombatPilot::CombatPilot(GameTest& game) : ShipPilot(game) {
  isDangerous = [this](Vec2 place) {
    // Destroyed guns leave empty references, which no longer count as a danger.
    return std::ranges::any_of(guns_, [&](const auto& gun) { return gun && Covers(*gun, place); });
  };
}

void CombatPilot::FlyLevel() {
  AwaitShip();
  // References are gathered before the fighting, since targets vanish during it, and one that is
  // already gone is skipped.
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
  WaitUntil([] { return STATE::goPlayer && STATE::YouAreLanded; }, "the ship's settling");
  for (const auto* gun : FindComponents<GroundCrustGunBase1Controller>()) guns_.emplace_back(gun->Object());
}

void CombatPilot::Attack(SceneObject& object) {
  const Ref<SceneObject> target = object;
  const bool hanging = target->Up().y < 0;
  // A bomb's speed is negated because it leaves along the ship's down axis, towards a target
  // below.
  const float speed =
      hanging ? CBM::Combat::PlayerBulletVelocity().fValue() : -CBM::Combat::PlayerBombVelocity().fValue();
  const Vec2 place = FiringPlace(*target);
  FlyTo(place);

  // Starting at the full pause lets the first shot go as soon as the aim is right; later ones wait
  // at least 21 frames.
  int framesSinceShot = kFramesBetweenShots;
  const auto fireUntilGone = [&] {
    if (target && ++framesSinceShot > kFramesBetweenShots && WouldHit(*target, speed)) {
      Fire(hanging ? ShipHands::Weapon::Bullet : ShipHands::Weapon::Bomb);
      framesSinceShot = 0;
    }
    return !target;
  };
  // The name is read before hovering starts, while the target still exists.
  HoverUntil(place, fireUntilGone, "the end of " + target->Name());
}

void CombatPilot::Visit(const SceneObject& pad) {
  LandBelow(pad.Position() + 4.0f * kUp);
  const float departure = Clock::Time() + LandedUponSensor::RequisiteDwellTime + 0.7f;
  WaitUntil([&] { return Clock::Time() > departure; }, "the pad's answer");
}

SceneObject& CombatPilot::GoalPad() {
  SceneObject* goal = FindPad(LandedUponPreset::MISSION_COMPLETE);
  if (!goal) throw std::runtime_error("the level has no goal");
  return *goal;
}

// Refuels just when the pad lies to the left of the target. Nothing records a visit, so every
// further target to the right of the pad brings another.
void CombatPilot::RefuelBefore(const SceneObject& target) {
  const SceneObject* pad = FindPad(LandedUponPreset::REFUEL);
  if (pad && pad->Position().x < target.Position().x) Visit(*pad);
}

}  // namespace skyhook
