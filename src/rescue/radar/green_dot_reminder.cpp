/*
 * Looks after five seconds, and then about every half minute, whether anybody has been rescued,
 * and shows a hint if not. Death is noticed only between waits; the component then removes itself.
 */
#include "rescue/radar/green_dot_reminder.h"

#include "framework/overlays/sliding_message.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr float kFirstWaitSeconds = 5;
constexpr float kReadingSeconds = 1;
constexpr float kRepeatSeconds = 30;

}  // namespace

Routine GreenDotReminder::Remind() {
  co_await Seconds(kFirstWaitSeconds);
  while (!STATE::YouAreDead()) {
    if (RescueeFactory::NobodyHasBeenRescued()) {
      SlidingMessage::CreateGood("Fly towards green diamonds!");
      co_await Seconds(kReadingSeconds);
    }
    co_await Seconds(kRepeatSeconds);
  }
  Destroy(*this);
}

}  // namespace skyhook
