/*
 * Moves the camera rig after the ship in physics steps, while the timers for shake and landing run
 * in frames. A step first eases the rig towards a place worked out from the ship's speed, its rest
 * and the player's looking away, then adds the shake on top. Without a ship the following stops,
 * but a shake still runs out.
 */
#include "rescue/camera/cam_follow.h"

#include "engine/base/chance.h"
#include "engine/base/clock.h"
#include "engine/gui/gui.h"
#include "engine/physics/rigidbody.h"
#include "framework/gui/mr.h"
#include "framework/pictures/lazy.h"
#include "framework/settings/settings.h"
#include "rescue/camera/look_away.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr float kLeastSnappiness = 0.1f;
constexpr float kRollSnappiness = 2;  ///< a rate per second

/// Above this speed the camera draws back, by so many units for each unit a second.
constexpr float kCruisingSpeed = 5;
constexpr float kPullbackPerSpeed = 5;
constexpr float kLookingAwayPullback = 70;

constexpr float kLandedZoomPerSecond = 0.5f;
constexpr float kLandedZoomSeconds = 5;

/// A shake changes its direction in four steps out of five.
float NextShakeSign(float sign) { return OneIn(5) ? sign : -sign; }

}  // namespace

void CamFollow::ShakeThisCamera(float timer, float amount) {
  // Equal timers mean full strength at the start; a `timer` of 0 ends a shake.
  ShakeTimer = ShakeTimerOriginal = timer;
  ShakeAmount = amount;
}

void CamFollow::OnCreate() {
  LookAway::LookAwayOffset = kZero;
  // The shake is static state and would otherwise carry over from an earlier camera.
  ShakeThisCamera(0, 0);
  if (!SETTINGS::EnableCameraAnchor()) Object().AddComponent<AttitudeIndicator>();
}

void CamFollow::OnFrame() {
  const float seconds = Clock::DeltaTime();
  ShakeTimer = MoveTowards(ShakeTimer, 0, seconds);
  timeYouveBeenLanded = MoveTowards(timeYouveBeenLanded, STATE::YouAreLanded ? kLandedZoomSeconds : 0, seconds);
}

void CamFollow::OnPhysicsStep() {
  snappiness = std::max(snappiness, kLeastSnappiness);
  if (STATE::goPlayer) Follow(*STATE::goPlayer);
  // The original time is a divisor in `Shake`, so it must not be 0.
  if (ShakeTimer > 0 && ShakeTimerOriginal > 0) Shake();
}

Vec3 CamFollow::OffsetFrom(const SceneObject& ship, bool anchored) const {
  if (disableTempOffset) return offset;

  const float speed = Length(ship.RequireComponent<Rigidbody>().Velocity());
  // At speed 8 the rig draws back (8 - 5) * 5 = 15 units; at 5 or less, none.
  Vec3 wanted = offset + kBack * (std::max(speed - kCruisingSpeed, 0.0f) * kPullbackPerSpeed);
  if (LookAway::IsLookingAway) {
    wanted += kBack * kLookingAwayPullback;
  } else {
    // After 5 seconds of rest the divisor is 1 + 0.5 * 5 = 3.5, so a distance of 35 shrinks to 10.
    wanted /= 1 + kLandedZoomPerSecond * timeYouveBeenLanded;
  }
  // A rolling rig keeps only the distance, so that the ship stays at the centre of the roll.
  return anchored ? wanted : Vec3(0, 0, wanted.z);
}

void CamFollow::Follow(const SceneObject& ship) {
  const bool anchored = SETTINGS::EnableCameraAnchor();
  const Vec3 place = ship.Position() + OffsetFrom(ship, anchored);
  // The look-away offset is added after the easing, and so anew in each step: at a snappiness of
  // 0.1, a steady offset of 1 settles 10 units away.
  Object().SetPosition(Lerp(Object().Position(), place, snappiness) + LookAway::LookAwayOffset);

  if (anchored) {
    Object().SetLocalRotation(Rotation);
  } else {
    rollAngle_ = LerpAngle(rollAngle_, ship.EulerAngles().z, kRollSnappiness * Clock::DeltaTime());
    Object().SetRotation(Euler(0, 0, rollAngle_));
  }
}

void CamFollow::Shake() {
  shakeSigns_ = {NextShakeSign(shakeSigns_.x), NextShakeSign(shakeSigns_.y)};
  const Vec2 reach{Random::Value(), Random::Value()};
  // With an amount of 2 and half the time left, each axis moves by 1 unit at most.
  Object().Move({shakeSigns_ * reach * (ShakeAmount * ShakeTimer / ShakeTimerOriginal), 0});
}

void AttitudeIndicator::OnGui() {
  const float side = 0.14f * Screen::Size().x;

  // The middle of a tall screen's top edge is taken by the count of employees.
  const float middle = MR::W() * (MR::LS() ? 0.5f : 0.27f);
  const Rect dial{middle - side / 2, 0.01f * Screen::Size().y, side, side};
  Gui::RotateAround(Object().EulerAngles().z, dial.Center());
  Gui::DrawTexture(dial, LAZY::t2d_attitude_indicator());
}

}  // namespace skyhook
