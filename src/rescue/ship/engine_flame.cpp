#include "rescue/ship/engine_flame.h"

#include "engine/base/clock.h"

namespace skyhook {
namespace {

constexpr float kPowerPerSecond = 8;
constexpr float kFaintestPower = 0.04f;
constexpr float kNarrowestPlume = 0.6f;

/// About 1. Two rates that never fall into step look random enough, and leave the game's random numbers alone.
float Flicker(float phase) {
  const float time = Clock::Time();
  return 1 + 0.09f * std::sin(47 * time + phase) + 0.06f * std::sin(113 * time + 2 * phase);
}

}  // namespace

void EngineFlame::Describe(Fields<EngineFlame>& fields) {
  fields.Add("plume", &EngineFlame::plume);
  fields.Add("power", &EngineFlame::power);
}

void EngineFlame::OnLateFrame() {
  shownPower_ = MoveTowards(shownPower_, power, kPowerPerSecond * Clock::DeltaTime());
  plume->SetActive(shownPower_ > kFaintestPower);
  if (!plume->IsActive()) return;

  // Each engine of a ship sits at another x, so no two flicker alike.
  const float width = Lerp(kNarrowestPlume, 1, shownPower_);
  plume->SetLocalScale({width, shownPower_ * Flicker(Object().LocalPosition().x), width});
}

}  // namespace skyhook
