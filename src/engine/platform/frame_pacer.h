#pragma once

#include <chrono>

namespace skyhook {

/// Holds the main loop to 60 frames a second, whatever the display's rate.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  struct Frame {
    Time start;     ///< when to begin the frame
    float seconds;  ///< the real time that it stands for
  };

  explicit FramePacer(Time now) : lastStart_(now) {}

  /// Schedules the next frame, given that the last one has ended at `now`.
  Frame Next(Time now);

 private:
  Time lastStart_;
};

}  // namespace skyhook
