/*
 * Reads the controller and the on-screen buttons in each frame and launches projectiles. FireABomb
 * and FireABullet look up speed and damage at the moment of firing, and Launch places the
 * projectile, sets it moving and has CommonWeaponAdditions give it a lifetime and a hit test. A
 * hit comes back through CollisionChecker to Strike, which deals the damage and ends the
 * projectile. Attach must be given a velocity function that is not empty, since Launch calls it
 * without a check.
 */
#include "combat/weapons/player_weapon_launcher.h"

#include "combat/targets/enemy_damage_taker.h"
#include "combat/weapons/projectiles.h"
#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "framework/input/my_input.h"
#include "framework/input/my_layers.h"
#include "framework/product/configure.h"
#include "framework/sound/audio.h"
#include "framework/timers/timers.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr float kSweptWidth = 0.5f;
constexpr float kLaunchVolume = 0.1f;
constexpr float kHitVolume = 0.35f;

/// Clears `command`, and tells whether it has been let go since the last call.
bool TakeRelease(bool& command, bool& previous) {
  // The command has to be set again before each call while the button is held. Calls that find
  // true, true, false return false, false, true: one shot, on the release.
  const bool released = previous && !command;
  previous = std::exchange(command, false);
  return released;
}

/// Returns whether it was a target that was hit.
bool Strike(SceneObject& projectile, const RayHit& hit, float damage) {
  Log::Info("Hit:{}", hit.collider.Object().Name());
  // The collider may belong to a child of the object that takes the damage, so the search climbs.
  auto* target = hit.collider.Object().GetComponentInParents<EnemyDamageTaker>();
  if (target) target->TakeDamage(damage);
  Destroy(projectile);
  BurstProjectile(hit.point, kHitVolume);
  // On false, CollisionChecker still casts its second ray, so a target at the other edge can be
  // struck even when this one met plain ground.
  return target != nullptr;
}

}  // namespace

PlayerWeaponLauncher& PlayerWeaponLauncher::Attach(SceneObject& ship, std::function<Vec3()> getVelocity) {
  auto& launcher = ship.AddComponent<PlayerWeaponLauncher>();
  launcher.getVelocity_ = std::move(getVelocity);
  return launcher;
}

void PlayerWeaponLauncher::CommonWeaponAdditions(SceneObject& projectile, float damage) {
  TTL::Attach(projectile, kProjectileSeconds);
  const auto strike = [&projectile, damage](const RayHit& hit) { return Strike(projectile, hit, damage); };
  // The shot starts one unit from the ship, and without the mask its rays could meet the player's
  // own colliders.
  CollisionChecker::Attach(projectile, strike, kSweptWidth, ~LayerMask(MyLayers::Player()), /*ignoreTriggers=*/true);
}

void PlayerWeaponLauncher::FireABomb() const {
  Launch("Prefabs/20160131_bomb1_prefab", kDown, CBM::Combat::PlayerBombVelocity().fValue(),
         CBM::Combat::PlayerBombDamageDealt().fValue());
}

void PlayerWeaponLauncher::FireABullet() const {
  Launch("Prefabs/20180817_bullet1_prefab", kUp, CBM::Combat::PlayerBulletVelocity().fValue(),
         CBM::Combat::PlayerBulletDamageDealt().fValue());
}

void PlayerWeaponLauncher::Launch(std::string_view projectileTemplate, Vec3 direction, float speed,
                                  float damage) const {
  // Serves as both the direction of flight and the one-unit offset at the start, so a tilted ship
  // fires along its own axis.
  const Vec3 heading = Object().Rotation() * direction;
  SceneObject& projectile = Instantiate(projectileTemplate, Object().Position() + heading, Object().Rotation());
  // A bomb with speed 10 from an upright ship that moves at (4, 2, 0) leaves at (4, -8, 0).
  Vec3 velocity = heading * speed + getVelocity_();
  // The gravity has no z part either, so the shot stays at the depth where it started.
  velocity.z = 0;
  Ballistic::Attach(projectile, velocity, kProjectileGravity);
  CommonWeaponAdditions(projectile, damage);
  AUDIO::Play("20160201_dropbomb", /*looping=*/false, kLaunchVolume);
}

void PlayerWeaponLauncher::OnFrame() {
  if (Clock::IsPaused() || STATE::GetWicWarning()) return;
  if (configure::CTRLR()) {
    if (MyInput::Instance()->AcceptButtonDown()) FireABomb();
    if (MyInput::Instance()->Button2Down()) FireABullet();
  }
  if (TakeRelease(SkyhookUIButtons::CommandFireBullet, prevFireBullet_)) FireABullet();
  if (TakeRelease(SkyhookUIButtons::CommandFireBomb, prevFireBomb_)) FireABomb();
}

}  // namespace skyhook
