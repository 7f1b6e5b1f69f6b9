#pragma once

#include "criticalmass/cm_fixture.h"
#include "criticalmass/progress/cm_progress_tracker.h"

namespace skyhook {

/// For the screens that go by the player's progress.
class CMProgressFixture : public CMAttemptTest {
 protected:
  /// Records flights with all three stars for the first `count` rows of the world's list.
  static void Master(int world, size_t count = SIZE_MAX) {
    const std::vector<CMLevelChoice> levels = CMLevelChoice::LevelsOfWorld(world);
    for (size_t row = 0; row < std::min(count, levels.size()); ++row) {
      levels[row].ReportCompletion1(world, 12.5f, true, true);
    }
  }

  /// The name of the level that is being played, once a load that was asked for has had its time.
  std::string LevelInPlay() {
    RunFrames(3);
    return Scenes::IsOpen("criticalmass_playing") ? CMGlobals::LevelChoice->humanName : "none";
  }
};

}  // namespace skyhook
