#include "engine/gui/frame_cache.h"

#include <gtest/gtest.h>

namespace skyhook {
namespace {

/// Counts how often each value is worked out.
struct CountingCache {
  int Find(int key) {
    return cache.Find(key, [&] {
      ++made;
      return key * 10;
    });
  }

  FrameCache<int, int, std::hash<int>> cache;
  int made = 0;
};

void NextFrame() { Clock::BeginFrame(1 / 60.0f); }

TEST(FrameCacheTest, KeepsWhatTheLastFrameAskedForAndLetsGoOfTheRest) {
  Clock::Reset(std::nullopt);
  CountingCache counting;
  NextFrame();
  EXPECT_EQ(counting.Find(1), 10);
  EXPECT_EQ(counting.Find(2), 20);
  EXPECT_EQ(counting.Find(1), 10);
  EXPECT_EQ(counting.made, 2);

  NextFrame();
  EXPECT_EQ(counting.Find(1), 10);  // kept from the last frame
  EXPECT_EQ(counting.made, 2);

  NextFrame();
  EXPECT_EQ(counting.Find(1), 10);
  EXPECT_EQ(counting.Find(2), 20);  // the last frame did not ask for it
  EXPECT_EQ(counting.made, 3);

  // Frames that do not ask at all let nothing go: what counts is the last frame that asked.
  for (int frame = 0; frame < 5; ++frame) NextFrame();
  EXPECT_EQ(counting.Find(2), 20);
  EXPECT_EQ(counting.made, 3);
}

}  // namespace
}  // namespace skyhook
