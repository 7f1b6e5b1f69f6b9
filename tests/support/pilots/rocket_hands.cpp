#include "support/pilots/rocket_hands.h"

#include "criticalmass/rocket/cm_input_fan.h"
#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "framework/product/configure.h"

namespace skyhook {

void RocketHands::SkipTour() {
  if (hands_.OnController()) {
    for (const char* command : {"pad a 1", "frames 1", "pad a 0"}) game_.Drive(command);
  } else {
    game_.Drive(configure::hasTouch() ? "press I want to play" : "tap Return");
  }
}

void RocketHands::Push(Vec2 force) {
  const Vec2 fanThrust = CMGlobals::cmpc->InputFanThrustXY;
  const Vec2 keyThrust(fanThrust.y * CMPlayerController::ExtraThrustForKeyboard);
  if (configure::hasTouch()) {
    TouchFan(force / fanThrust);
  } else if (configure::CTRLR()) {
    // All the way over, a stick counts as a key as well, and there the arrows count as the stick.
    const glm::ivec2 direction = Pulse(force, keyThrust + fanThrust);
    hands_.OnController() ? HoldStick(direction) : HoldKeys(direction);
  } else {
    HoldKeys(Pulse(force, keyThrust));
  }
}

glm::ivec2 RocketHands::Pulse(Vec2 force, Vec2 full) {
  owed_ += glm::clamp(force / full, Vec2(-1, 0), Vec2(1, 1));
  const Vec2 pulse = glm::clamp(glm::round(owed_), Vec2(-1, 0), Vec2(1, 1));
  owed_ -= pulse;
  return pulse;
}

void RocketHands::HoldKeys(glm::ivec2 direction) {
  hands_.HoldKey("LeftArrow", direction.x < 0);
  hands_.HoldKey("RightArrow", direction.x > 0);
  hands_.HoldKey("UpArrow", direction.y > 0);
}

void RocketHands::HoldStick(glm::ivec2 direction) {
  hands_.HoldPad("leftx", direction.x);
  hands_.HoldPad("lefty", -direction.y);
}

void RocketHands::TouchFan(Vec2 thrust) {
  const Rect fan = CMGlobals::cmpc->cmif->Areas().front().r_visible;

  // The fan cannot push level or downwards; its edge is as far over as it goes.
  const float maxSlope = (fan.width / 2 - 1) / fan.height;
  thrust.y = std::max({thrust.y, std::abs(thrust.x) / maxSlope, 0.01f});
  const float power = std::min(Length(thrust), 1.0f);
  hands_.Touch(0, Vec2(fan.Center().x + fan.height * thrust.x / thrust.y, fan.YMax() - power * fan.height));
}

}  // namespace skyhook
