#pragma once

#include <cstdint>
#include <optional>

namespace skyhook {

/// A moment on the calendar. Months and days count from 1.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// Game time, in seconds. It advances only between frames and steps, so a run can be repeated exactly.
namespace Clock {

inline constexpr float kFrameSeconds = 1.0f / 60;
inline constexpr float kStepSeconds = 0.02f;

/// The game time that this frame covers; inside a physics step, `kStepSeconds`.
float DeltaTime();
float Time();

/// As `DeltaTime` and `Time`, but running on while the game is paused.
float UnscaledDeltaTime();
float UnscaledTime();

/// `Time` and `UnscaledTime` without the rounding that a float suffers after hours of play.
double PreciseTime();
double PreciseUnscaledTime();

/// How fast game time runs: 1 in play, 0 while paused. A change shows in the next frame's `DeltaTime`.
float TimeScale();
void SetTimeScale(float scale);
inline bool IsPaused() { return TimeScale() == 0; }

/// The number of the current frame; the first is 1.
int64_t FrameCount();
bool InPhysicsStep();

DateTime LocalNow();
DateTime UtcNow();

// For the engine's frame.

/// Starts the clock anew. With `startDate` the calendar starts there and follows unscaled time.
void Reset(std::optional<DateTime> startDate);
void BeginFrame(float realSeconds);

/// Enters the next physics step, if one is due; otherwise leaves the steps and returns false.
bool NextStep();

/// How far game time has run beyond the last step, as a fraction of a step.
float StepFraction();

}  // namespace Clock
}  // namespace skyhook
