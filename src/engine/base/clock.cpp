/*
 * Keeps the game's time in one shared state, which moves on only in `BeginFrame` and `NextStep`. A
 * frame begins with `BeginFrame`, and then `NextStep` is called until it returns false. While it
 * returns true, `DeltaTime` and `Time` answer for the physics step instead of the frame. The
 * calendar follows unscaled time from a given start date, or else the system's clock.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <ctime>

#include "engine/base/maths.h"

namespace skyhook::Clock {
namespace {

/// After a stall the game slows down rather than leaps ahead.
constexpr float kLongestFrameSeconds = 0.1f;

struct State {
  double time = 0;
  double unscaledTime = 0;
  double steppedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  int64_t frameCount = 0;
  bool inStep = false;
  std::optional<std::time_t> calendarStart;
};
State state;

DateTime Now(std::tm* (*split)(const std::time_t*, std::tm*)) {
  std::tm parts{};
  if (state.calendarStart) {
    // With a start date `split` is not used: local and UTC time are then the same, and no time
    // zone shifts the date given.
    const std::time_t now = *state.calendarStart + static_cast<std::time_t>(state.unscaledTime);
    gmtime_r(&now, &parts);
  } else {
    const std::time_t now = std::time(nullptr);
    split(&now, &parts);
  }
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::time_t ToSeconds(const DateTime& date) {
  std::tm parts{};
  parts.tm_year = date.year - 1900;
  parts.tm_mon = date.month - 1;
  parts.tm_mday = date.day;
  parts.tm_hour = date.hour;
  parts.tm_min = date.minute;
  parts.tm_sec = date.second;
  return timegm(&parts);
}

}  // namespace

float DeltaTime() { return state.inStep ? kStepSeconds : state.deltaTime; }
float Time() { return static_cast<float>(PreciseTime()); }
float UnscaledDeltaTime() { return state.unscaledDeltaTime; }
float UnscaledTime() { return static_cast<float>(state.unscaledTime); }
double PreciseTime() { return state.inStep ? state.steppedTime : state.time; }
double PreciseUnscaledTime() { return state.unscaledTime; }
float TimeScale() { return state.timeScale; }
// A negative scale becomes 0, so game time cannot run backwards.
void SetTimeScale(float scale) { state.timeScale = std::max(0.0f, scale); }
int64_t FrameCount() { return state.frameCount; }
bool InPhysicsStep() { return state.inStep; }
DateTime LocalNow() { return Now(localtime_r); }
DateTime UtcNow() { return Now(gmtime_r); }

void Reset(std::optional<DateTime> startDate) {
  state = {};
  if (startDate) state.calendarStart = ToSeconds(*startDate);
}

void BeginFrame(float realSeconds) {
  ++state.frameCount;
  state.unscaledDeltaTime = Clamp(realSeconds, 0, kLongestFrameSeconds);
  state.deltaTime = state.unscaledDeltaTime * state.timeScale;
  state.unscaledTime += state.unscaledDeltaTime;
  state.time += state.deltaTime;
}

bool NextStep() {
  // After a first frame of 0.05 s, steps end at 0.02 and 0.04. A third would reach 0.06, so it
  // waits for a later frame, and `StepFraction` gives 0.01 / 0.02 = 0.5.
  state.inStep = state.steppedTime + kStepSeconds <= state.time;
  if (state.inStep) state.steppedTime += kStepSeconds;
  return state.inStep;
}

float StepFraction() { return static_cast<float>((state.time - state.steppedTime) / kStepSeconds); }

}  // namespace skyhook::Clock
