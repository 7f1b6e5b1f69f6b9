#include "support/pilots/ship_hands.h"

#include "engine/base/clock.h"
#include "engine/physics/rigidbody.h"
#include "framework/gui/mr.h"
#include "framework/product/configure.h"
#include "framework/settings/settings.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

using Controls = SkyhookUIButtons;

// What a practised player knows of the company shuttle. Forces are per unit of gravity's power.
constexpr float kSideEngineForce = 0.6f;
constexpr float kSideEngineArm = 1;
constexpr float kGimbalArm = 1.25f;
constexpr float kInertiaPerMass = 1.25f;
constexpr float kAngularDrag = 2;
constexpr float kTurnAndThrustForce = 0.6f;
constexpr float kLeastSliderPower = 0.22f;

// Rates per second at which errors of the roll and of the spin are made good.
constexpr float kRollGain = 2;
constexpr float kSpinGain = 4;

/// The turn-and-thrust ship turns in steps of 3.6 degrees.
constexpr float kTurnDeadZone = 2.5f;

enum Finger { kLeftThumb, kRightThumb, kWeaponFinger, kResetFinger };

/// A point among the square buttons of the turn-and-thrust layout, counted in buttons from a bottom corner: from the
/// right one when `x` is negative.
Vec2 InButtons(float x, float y) {
  const float side = 0.22f * MR::MINAXIS();
  return {(x < 0 ? Screen::Size().x : 0) + x * side, Screen::Size().y - y * side};
}

/// Near its top, where it is clear of the throttle.
Vec2 ResetButton() { return Vec2(1, 0.3f) * Screen::Size() + Vec2(-0.05f, 0.03f) * MR::MINAXIS(); }

}  // namespace

bool ShipHands::Pulser::Next(float share, float delivered) {
  owed_ = Clamp(owed_ + Clamp01(share) - delivered, -3, 3);
  return owed_ > 0;
}

void ShipHands::Work(float roll, float push) {
  const auto& body = STATE::goPlayer->RequireComponent<Rigidbody>();
  const float turn = DeltaAngle(STATE::goPlayer->EulerAngles().z, roll);
  const float spin = body.AngularVelocity().z;
  const float spinUp = kSpinGain * (kRollGain * Radians(turn) - spin) + kAngularDrag * spin;

  const float massPerPower = body.Mass() / STATE::SkyhookGravityPowerTable[STATE::DifficultyIndex()];
  const float torque = spinUp * kInertiaPerMass * massPerPower;
  const float force = std::max(push, 0.0f) * massPerPower;
  switch (STATE::skyhookControlType) {
    case SkyhookControlType::DUAL_BUTTONS: return WorkTwoEngines(torque, force);
    case SkyhookControlType::BOTTOM_SLIDER: return WorkSlider(torque, force);
    case SkyhookControlType::ASTEROIDS: return WorkTurnAndThrust(turn, force);
    case SkyhookControlType::NO_CONTROLS: return;
  }
}

void ShipHands::WorkButtons(std::optional<Weapon> weapon) {
  const bool reset = STATE::GetWicWarning() && Clock::FrameCount() % 2 == 0;
  if (configure::hasTouch()) {
    hands_.HoldButton(kWeaponFinger, InButtons(-1.5f, weapon == Weapon::Bomb ? 0.5f : 1.5f), weapon.has_value());
    hands_.HoldButton(kResetFinger, ResetButton(), reset);
  } else if (hands_.OnController()) {
    hands_.HoldPad("a", weapon == Weapon::Bomb || reset);
    hands_.HoldPad("b", weapon == Weapon::Bullet);
  } else {
    // On television Return takes the place of Space.
    hands_.HoldKey(configure::TV() ? "Return" : "Space", weapon == Weapon::Bomb);
    hands_.HoldKey("LeftControl", weapon == Weapon::Bullet);
    hands_.HoldKey("Tab", reset);
  }
}

void ShipHands::WorkTwoEngines(float torque, float force) {
  // A turn costs thrust, so the ship may get a little more of that than it asked for.
  const float sum = force / kSideEngineForce;
  const float mostDifference = std::min(sum + 0.15f, 1.0f);
  const float difference = Clamp(torque / (kSideEngineForce * kSideEngineArm), -mostDifference, mostDifference);
  const float each = Clamp(sum / 2, std::abs(difference) / 2, 1 - std::abs(difference) / 2);
  bool left = left_.Next(each - difference / 2, Controls::RAW_CommandL);
  bool right = right_.Next(each + difference / 2, Controls::RAW_CommandR);
  if (SETTINGS::SwapControlsDualButtons()) std::swap(left, right);

  if (configure::hasTouch()) {
    const Vec2 screen = Screen::Size();
    const float inset = MR::MINAXIS() / 8;
    hands_.HoldButton(kLeftThumb, {inset, screen.y - inset}, left);
    hands_.HoldButton(kRightThumb, screen - inset, right);
  } else if (hands_.OnController()) {
    // The left engine turns the ship to the right, so it answers the right hand.
    hands_.HoldPad("rightshoulder", left);
    hands_.HoldPad("leftshoulder", right);
  } else if (configure::TV()) {
    // There the arrows count as the stick, which is not swapped either: up fires both engines, and left and right
    // together cancel out.
    const bool both = left && right;
    hands_.HoldKey("UpArrow", both);
    hands_.HoldKey("RightArrow", left && !both);
    hands_.HoldKey("LeftArrow", right && !both);
  } else {
    hands_.HoldKey("LeftArrow", left);
    hands_.HoldKey("RightArrow", right);
  }
}

void ShipHands::WorkSlider(float torque, float force) {
  const float mostSideways = 0.5f * force + 0.1f;
  const float sideways = Clamp(-torque / kGimbalArm, -mostSideways, mostSideways);
  const float power = Length(Vec2(sideways, force));
  if (!centre_.Next(power / kLeastSliderPower, Controls::AnyInputThisFrame)) return hands_.Lift(kLeftThumb);

  const float steering = std::atan2(sideways, force) / (kPi / 2) * (SETTINGS::SwapControlsBottomSlider() ? -1 : 1);
  const float across = std::copysign(std::sqrt(std::abs(steering)), steering);
  const float width = Screen::Size().x * (MR::LS() ? 0.45f : 1);
  const float up = (Clamp(power, kLeastSliderPower, 1) - 0.2f) / 0.8f;
  hands_.Touch(kLeftThumb, {width / 2 + across * width / 3, Screen::Size().y - up * width / 4});
}

void ShipHands::WorkTurnAndThrust(float turn, float force) {
  const bool left = turn > kTurnDeadZone;
  const bool right = turn < -kTurnDeadZone;
  const float power = force / kTurnAndThrustForce;
  if (configure::hasTouch()) {
    // The thumb slides off the buttons, because lifting it would turn the ship for one more frame.
    hands_.Touch(kLeftThumb, InButtons(left ? 0.5f : 1.5f, left || right ? 0.5f : 1.5f));
    hands_.Touch(kRightThumb, InButtons(-0.5f, Lerp(0.3f, 1.7f, power)));
  } else {
    hands_.HoldKey("LeftArrow", left);
    hands_.HoldKey("RightArrow", right);
    hands_.HoldKey("UpArrow", centre_.Next(power, Controls::NormalizedSliderPower));
  }
}

}  // namespace skyhook
