#include "engine/platform/frame_pacer.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace skyhook {
namespace {

using std::chrono::nanoseconds;
using FloatSeconds = std::chrono::duration<float>;

constexpr nanoseconds kPeriod = std::chrono::round<nanoseconds>(FloatSeconds(Clock::kFrameSeconds));

/// A frame that is less late than this is made up for by the next ones, and the game does not notice.
constexpr nanoseconds kTolerance = kPeriod / 2;

/// How far the schedule gives way in each frame, so that a 59.94 Hz display does not pile up a debt and then stutter.
constexpr nanoseconds kGive = std::chrono::microseconds(100);

}  // namespace

FramePacer::Frame FramePacer::Next(Time now) {
  const Time due = lastStart_ + kPeriod;
  if (now > due + kTolerance) {
    const FloatSeconds elapsed = now - lastStart_;
    lastStart_ = now;
    return {now, elapsed.count()};
  }
  lastStart_ = std::clamp(now, due, due + kGive);
  return {lastStart_, Clock::kFrameSeconds};
}

}  // namespace skyhook
