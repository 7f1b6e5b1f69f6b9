/*
 * Polls the refs to one site's employees and, once none of them holds any more, sets tripped and
 * starts two routines side by side. The voice comes in at 0.5 seconds, between the two toasts. The
 * second toast depends on the counts of the whole mission, not on this site.
 */
#include "rescue/employees/level_colorizer_from_rescuee.h"

#include <algorithm>
#include <array>

#include "framework/overlays/sliding_message.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/state/mission_control.h"

namespace skyhook {
namespace {

constexpr float kVoiceDelaySeconds = 0.5f;
constexpr float kGoHomeDelaySeconds = 0.8f;

constexpr std::array platform_cleared_strings{
    "Move onto the next area!", "Onwards!", "Platform cleared!", "Area cleared!", "Let's go now!", "Good to go!",
};
constexpr std::array all_employees_cleared_strings{
    "Let's get everybody home now!", "Return to base!", "Let's get home now!", "That's everybody, let's go home!",
    "Be careful on the way home!",
};

// The texts take turns for the whole run, so that one mission does not sound like the last.
size_t platform_cleared_rover = 0;
size_t all_employees_cleared_rover = 0;

// The rover only grows, and the remainder wraps it: with six texts, 5 shows the last and 6 the
// first again.
void ShowNext(const auto& texts, size_t& rover) { SlidingMessage::Create(texts[rover++ % texts.size()]); }

}  // namespace

LevelColorizerFromRescuee& LevelColorizerFromRescuee::Create() {
  return SceneObject::Create("").AddComponent<LevelColorizerFromRescuee>();
}

void LevelColorizerFromRescuee::OnFrame() {
  // An empty list counts as cleared, so the refs have to be in place before the first frame,
  // unless tripped is set.
  if (tripped || std::ranges::any_of(RescueesToMonitor, &Ref<RescueeController>::Get)) return;
  tripped = true;
  Run(ShowToasts());
  Run(Speak());
}

Routine LevelColorizerFromRescuee::ShowToasts() {
  ShowNext(platform_cleared_strings, platform_cleared_rover);
  co_await Seconds(kGoHomeDelaySeconds);
  if (RescueeFactory::EverybodyHasBeenRescued()) ShowNext(all_employees_cleared_strings, all_employees_cleared_rover);
}

Routine LevelColorizerFromRescuee::Speak() {
  co_await Seconds(kVoiceDelaySeconds);
  SayOneOf(&AudioVoiceSchedule::ReadyForDeparure);
}

}  // namespace skyhook
