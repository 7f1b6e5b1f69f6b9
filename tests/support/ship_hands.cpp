/*
 * Turns a wanted roll and push into the key, touch and controller input that a player would give.
 * `Work` reads the ship's attitude and spin, works out a torque and a force, and passes them to
 * the method for the current control type. Controls that are on or off go through a `Pulser`,
 * which balances what is wanted against what the game says was delivered. `Hold` and `Touch` keep
 * track of what is down, so that `LetGo` can release it.
 */
#include "support/ship_hands.h"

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

}  // namespace

// With a share of 0.25 and a button that delivers 1 in the frame after a press, the debt runs
// 0.25, -0.5, -0.25, 0, 0.25, so one frame in four is pressed. The limit of 3 keeps a long
// shortfall from holding the button down long afterwards.
bool ShipHands::Pulser::Next(float share, float delivered) {
  owed_ = Clamp(owed_ + Clamp01(share) - delivered, -3, 3);
  return owed_ > 0;
}

void ShipHands::Work(float roll, float push) {
  const auto& body = STATE::goPlayer->RequireComponent<Rigidbody>();
  const float turn = DeltaAngle(STATE::goPlayer->EulerAngles().z, roll);
  const float spin = body.AngularVelocity().z;
  // The roll error sets a wanted spin, and the error of the spin sets the acceleration. At rest
  // and 10 degrees off, that is 0.175 * 2 = 0.35 radians a second wanted, and 1.4 a second
  // squared. The last term makes up for what drag takes.
  const float spinUp = kSpinGain * (kRollGain * Radians(turn) - spin) + kAngularDrag * spin;

  // Engine power depends on the difficulty, so accelerations are scaled to shares of that power.
  const float massPerPower = body.Mass() / STATE::SkyhookGravityPowerTable[STATE::DifficultyIndex()];
  const float torque = spinUp * kInertiaPerMass * massPerPower;
  // The engines only push, so a negative push counts as none.
  const float force = std::max(push, 0.0f) * massPerPower;
  switch (STATE::skyhookControlType) {
    case SkyhookControlType::DUAL_BUTTONS: return WorkTwoEngines(torque, force);
    case SkyhookControlType::BOTTOM_SLIDER: return WorkSlider(torque, force);
    case SkyhookControlType::ASTEROIDS: return WorkTurnAndThrust(turn, force);
    case SkyhookControlType::NO_CONTROLS: return;
  }
}

void ShipHands::LetGo() {
  // The loops run over copies, because `Hold` and `Touch` erase from the sets themselves.
  for (const std::string& key : std::set(keysDown_)) Hold(key, false);
  for (const int finger : std::set(fingersDown_)) Touch(finger, std::nullopt);
  // The shoulder buttons are not tracked, so both are released whether pressed or not.
  for (const char* side : {"left", "right"}) game_.Drive(fmt::format("pad {}shoulder 0", side));
}

void ShipHands::WorkTwoEngines(float torque, float force) {
  // A turn costs thrust, so the ship may get a little more of that than it asked for.
  const float sum = force / kSideEngineForce;
  // A force of 0.3 gives a sum of 0.5 and allows a difference of 0.65. At that difference `each`
  // rises from 0.25 to 0.325, and the shares become 0 and 0.65. The clamp keeps both shares
  // between 0 and 1.
  const float mostDifference = std::min(sum + 0.15f, 1.0f);
  const float difference = Clamp(torque / (kSideEngineForce * kSideEngineArm), -mostDifference, mostDifference);
  const float each = Clamp(sum / 2, std::abs(difference) / 2, 1 - std::abs(difference) / 2);
  bool left = left_.Next(each - difference / 2, Controls::RAW_CommandL);
  bool right = right_.Next(each + difference / 2, Controls::RAW_CommandR);
  if (SETTINGS::SwapControlsDualButtons()) std::swap(left, right);

  if (configure::hasTouch()) {
    const Vec2 screen = Screen::Size();
    const float inset = MR::MINAXIS() / 8;
    Touch(0, left ? std::optional(Vec2(inset, screen.y - inset)) : std::nullopt);
    Touch(1, right ? std::optional(screen - inset) : std::nullopt);
  } else if (configure::TV()) {
    // The left engine turns the ship to the right, so it answers the right hand.
    game_.Drive(fmt::format("pad rightshoulder {:d}", left));
    game_.Drive(fmt::format("pad leftshoulder {:d}", right));
  } else {
    Hold("LeftArrow", left);
    Hold("RightArrow", right);
  }
}

void ShipHands::WorkSlider(float torque, float force) {
  // Steering gets at most half of the push, plus a little so that the ship can still turn without
  // any.
  const float mostSideways = 0.5f * force + 0.1f;
  const float sideways = Clamp(-torque / kGimbalArm, -mostSideways, mostSideways);
  const float power = Length(Vec2(sideways, force));
  // The finger asks for no less than 0.22, so smaller powers are pulsed: 0.11 is a touch in about
  // half of the frames.
  if (!centre_.Next(power / kLeastSliderPower, Controls::AnyInputThisFrame)) return Touch(0, std::nullopt);

  const float steering = std::atan2(sideways, force) / (kPi / 2) * (SETTINGS::SwapControlsBottomSlider() ? -1 : 1);
  // The root takes the finger farther out for gentle steering, 0.25 becoming 0.5. It is taken of
  // the magnitude, and the sign is put back.
  const float across = std::copysign(std::sqrt(std::abs(steering)), steering);
  const float width = Screen::Size().x * (MR::LS() ? 0.45f : 1);
  const float up = (Clamp(power, kLeastSliderPower, 1) - 0.2f) / 0.8f;
  Touch(0, Vec2(width / 2 + across * width / 3, Screen::Size().y - up * width / 4));
}

void ShipHands::WorkTurnAndThrust(float turn, float force) {
  // From 2.6 degrees off, one step of 3.6 ends at -1, inside the dead zone, so the ship does not
  // swing to and fro.
  Hold("LeftArrow", turn > kTurnDeadZone);
  Hold("RightArrow", turn < -kTurnDeadZone);
  Hold("UpArrow", centre_.Next(force / kTurnAndThrustForce, Controls::NormalizedSliderPower));
}

void ShipHands::Hold(const std::string& key, bool down) {
  // Only a change is sent, so a key that is held gives a single "down".
  const bool changed = down ? keysDown_.insert(key).second : keysDown_.erase(key) > 0;
  if (changed) game_.Drive((down ? "down " : "up ") + key);
}

void ShipHands::Touch(int finger, std::optional<Vec2> point) {
  if (point) {
    fingersDown_.insert(finger);
    game_.Drive(fmt::format("touch {} {} {}", finger, std::round(point->x), std::round(point->y)));
  } else if (fingersDown_.erase(finger) > 0) {
    game_.Drive(fmt::format("lift {}", finger));
  }
}

}  // namespace skyhook
