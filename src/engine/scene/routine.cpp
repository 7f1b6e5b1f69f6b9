#include "engine/scene/routine.h"

#include "engine/base/clock.h"

namespace skyhook {

bool Wait::IsOver() const {
  // Sixty frames of 1/60 s add up to a hair more or less than a second; either way a wait of one second is over.
  constexpr double kToleranceSeconds = 1e-5;
  const double now = timeline == Timeline::Game ? Clock::PreciseTime() : Clock::PreciseUnscaledTime();
  return Clock::FrameCount() > beganInFrame && now + kToleranceSeconds >= until;
}

Wait NextFrame() { return UnscaledSeconds(0); }

Wait Seconds(float seconds) { return {Wait::Timeline::Game, Clock::PreciseTime() + seconds, Clock::FrameCount()}; }

Wait UnscaledSeconds(float seconds) {
  return {Wait::Timeline::Unscaled, Clock::PreciseUnscaledTime() + seconds, Clock::FrameCount()};
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

void Routine::Advance(const bool& cancelled) {
  promise_type& promise = frame_.promise();
  while (!IsDone() && !cancelled) {
    if (promise.inner) {
      promise.inner->Advance(cancelled);
      if (!promise.inner->IsDone() || cancelled) return;
      promise.inner = nullptr;
    } else if (!promise.wait.IsOver()) {
      return;
    }
    frame_.resume();
  }
}

void Routine::RethrowFailure() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

}  // namespace skyhook
