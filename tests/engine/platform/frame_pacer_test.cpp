/*
 * Simulates a display loop without waiting: the pacer is handed invented times and its answers are
 * checked. A frame is drawn from its start or from now, whichever is later, and shown at the next
 * refresh.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"

namespace skyhook {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, RunsSixtyEvenFramesASecondOnEveryDisplay) {
  constexpr int kFrames = 3600;
  for (double hertz : {59.94, 60.0, 75.0, 120.0, 144.0, 1e6}) {
    const std::chrono::nanoseconds refresh(static_cast<int64_t>(1e9 / hertz));
    FramePacer::Time now{};
    FramePacer pacer(now);
    for (int i = 0; i < kFrames; ++i) {
      const FramePacer::Frame frame = pacer.Next(now);
      ASSERT_EQ(frame.seconds, Clock::kFrameSeconds) << hertz << " Hz, frame " << i;
      // Drawing takes 2 ms, and the picture then waits for the next whole multiple of the refresh
      // time. At 75 Hz, frames must therefore take sometimes one refresh and sometimes two to
      // average 60 a second.
      const auto drawn = std::max(now, frame.start).time_since_epoch() + 2ms;
      now = FramePacer::Time((drawn / refresh + 1) * refresh);
    }
    EXPECT_NEAR(std::chrono::duration<double>(now.time_since_epoch()).count(), 60, 0.2) << hertz << " Hz";
  }
}

TEST(FramePacerTest, AfterAStallItTellsTheTimeAndDoesNotRaceToCatchUp) {
  const FramePacer::Time start{};
  FramePacer pacer(start);
  EXPECT_FLOAT_EQ(pacer.Next(start + 500ms).seconds, 0.5f);
  // The next frame starts a full frame after the stall, although only 1 ms has passed.
  EXPECT_GT(pacer.Next(start + 501ms).start, start + 516ms);
}

}  // namespace
}  // namespace skyhook
