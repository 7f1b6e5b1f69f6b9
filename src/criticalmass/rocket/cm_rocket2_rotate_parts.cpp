/*
 * Turns three named parts of the rocket's model from one looping routine, which sets their local
 * rotations anew from the clock in each frame.
 */
#include "criticalmass/rocket/cm_rocket2_rotate_parts.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/clock.h"

namespace skyhook {
namespace {

// In degrees a second.
constexpr double kSaucerRate = 300;
constexpr double kDomeRate = 50;

// The angle follows from the time itself, not from added steps, so uneven frames cause no drift.
// The remainder is taken in double before narrowing: at 300 degrees a second, 10 s give 3000,
// which becomes 120.
Quat TurnByNow(double rate) { return Euler(0, 0, static_cast<float>(std::fmod(rate * Clock::PreciseTime(), 360))); }

}  // namespace

Routine CMRocket2_RotateParts::Spin() {
  const Ref<SceneObject> dome = Part("dome");
  const Ref<SceneObject> bottom = Part("saucer_bottom");
  const Ref<SceneObject> top = Part("saucer_top");
  while (true) {
    bottom->SetLocalRotation(TurnByNow(kSaucerRate));
    top->SetLocalRotation(TurnByNow(-kSaucerRate));
    dome->SetLocalRotation(TurnByNow(kDomeRate));
    co_await NextFrame();
  }
}

SceneObject& CMRocket2_RotateParts::Part(std::string_view name) const {
  SceneObject* part = Object().FindChild(name);
  if (!part) throw std::runtime_error(fmt::format("the rocket's model has no \"{}\"", name));
  return *part;
}

}  // namespace skyhook
