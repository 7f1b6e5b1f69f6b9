/*
 * Turns a wanted push into input on a touch screen, a gamepad or a keyboard. Push() picks the
 * device: the fan takes the force in degrees, while stick and keys are all or nothing and get
 * their share of the time from Pulse(). Stick and key commands go out when the direction differs
 * from held_, and touching_ tells LetGo() whether a finger has to be lifted.
 */
#include "criticalmass/pilot/pilot_hands.h"

#include "criticalmass/rocket/cm_input_fan.h"
#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "framework/product/configure.h"

namespace skyhook {

void PilotHands::SkipTour() {
  if (configure::CTRLR()) {
    // The frame in between lets the game see the button down before it is released.
    for (const char* command : {"pad a 1", "frames 1", "pad a 0"}) game_.Drive(command);
  } else {
    game_.Drive(configure::hasTouch() ? "press I want to play" : "tap Return");
  }
}

void PilotHands::Push(Vec2 force) {
  const Vec2 fanThrust = CMGlobals::cmpc->InputFanThrustXY;
  const Vec2 keyThrust(fanThrust.y * CMPlayerController::ExtraThrustForKeyboard);
  if (configure::hasTouch()) {
    TouchFan(force / fanThrust);
  } else if (configure::CTRLR()) {
    HoldStick(Pulse(force, keyThrust + fanThrust));  // all the way over, a stick counts as a key as well
  } else {
    HoldKeys(Pulse(force, keyThrust));
  }
}

void PilotHands::LetGo() {
  if (std::exchange(touching_, false)) game_.Drive("lift 0");
  configure::CTRLR() ? HoldStick({}) : HoldKeys({});
}

// Spreads a part of the full force over time by carrying the rest in owed_. At 0.4 of full, owed_
// stands at 0.4, 0.8, 0.2, 0.6 and 0 before rounding, so the second and fourth calls press: two in
// five.
glm::ivec2 PilotHands::Pulse(Vec2 force, Vec2 full) {
  owed_ += glm::clamp(force / full, Vec2(-1, 0), Vec2(1, 1));
  const Vec2 pulse = glm::clamp(glm::round(owed_), Vec2(-1, 0), Vec2(1, 1));
  owed_ -= pulse;
  return pulse;
}

void PilotHands::HoldKeys(glm::ivec2 direction) {
  const auto set = [this](const char* key, bool wasHeld, bool held) {
    if (held != wasHeld) game_.Drive(fmt::format("{} {}", held ? "down" : "up", key));
  };
  set("LeftArrow", held_.x < 0, direction.x < 0);
  set("RightArrow", held_.x > 0, direction.x > 0);
  set("UpArrow", held_.y > 0, direction.y > 0);
  held_ = direction;
}

void PilotHands::HoldStick(glm::ivec2 direction) {
  if (direction.x != held_.x) game_.Drive(fmt::format("pad leftx {}", direction.x));
  // Up is negative on the pad's axis.
  if (direction.y != held_.y) game_.Drive(fmt::format("pad lefty {}", -direction.y));
  held_ = direction;
}

void PilotHands::TouchFan(Vec2 thrust) {
  const Rect fan = CMGlobals::cmpc->cmif->Areas().front().r_visible;

  // The fan cannot push level or downwards; its edge is as far over as it goes.
  const float maxSlope = (fan.width / 2 - 1) / fan.height;
  // Raising y keeps the slope within the fan, and the 0.01 keeps the division below from meeting
  // zero.
  thrust.y = std::max({thrust.y, std::abs(thrust.x) / maxSlope, 0.01f});
  const float power = std::min(Length(thrust), 1.0f);
  game_.Drive(
      fmt::format("touch 0 {} {}", fan.Center().x + fan.height * thrust.x / thrust.y, fan.YMax() - power * fan.height));
  touching_ = true;
}

}  // namespace skyhook
