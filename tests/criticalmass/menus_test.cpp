/*
 * Lays the results over a level in play and follows their buttons to a retry, the next level, the
 * next world or the level menu, then tries the lesson pages and an object's list of worlds.
 * EndAttempt() sets the cursors, loads the level and attaches the results; LeadsTo() waits for a
 * button, presses it and looks at what is in play. Master() prepares the progress on which the
 * offered button depends.
 */
#include "criticalmass/cm_progress_fixture.h"
#include "criticalmass/menus/cm_wave_results.h"

namespace skyhook {
namespace {

class CMResultsTest : public CMProgressFixture {
 protected:
  /// Opens that row, counting back from the end if it is negative, and lays the results over it.
  void EndAttempt(int world, int row, bool completed) {
    CMGlobals::SetWorldCursor(world);
    // LevelCount() is not told the world, so the world cursor has to be set first.
    CMGlobals::SetLevelCursor(row < 0 ? CMLevelChoice::LevelCount() + row : row);
    CMGlobals::SetLevelChoiceFromLevelCursor();
    Drive("load criticalmass_playing");
    RunUntil(CMGlobals::IsEntireGameReadyToPlay);
    CMWaveResults::Attach(completed, "THE END", kWhite);
    if (completed) CMGlobals::LevelChoice->ReportCompletion1(world, 20, false, false);
  }

  /// Presses the button, and tells whether that started a new attempt at the level.
  bool LeadsTo(const std::string& button, std::string_view level) {
    Drive("until text " + button);
    Drive("press " + button);
    // After a retry the level's name is the same as before, so the results must be gone as well.
    return LevelInPlay() == level && !FindComponent<CMWaveResults>();
  }
};

TEST_F(CMResultsTest, ASuccessShowsItsTimesAndTakesNoKeyForASecond) {
  Master(0, 2);
  EndAttempt(0, 1, true);
  RunSeconds(0.8f);
  Drive("tap Return");
  // Return after 0.8 seconds has left the results in place. The 20 seconds are those reported by
  // EndAttempt(), and the earlier best of 12.5 stands.
  EXPECT_TRUE(Shows("THE END") && Shows("TIME: 20.00s") && Shows("BEST: 12.50s"));
  EXPECT_FALSE(Shows("RETRY"));
  EXPECT_TRUE(LeadsTo("RETRY", "Sine Valley"));

  EndAttempt(0, 1, false);
  EXPECT_TRUE(LeadsTo("NEXT\\nLEVEL", "Loading Dock")) << "a level that was completed before may be left";
}

TEST_F(CMResultsTest, AFailureOffersTheSameLevelOrTheWayBack) {
  EndAttempt(0, -1, false);
  EXPECT_TRUE(LeadsTo("RETRY", "Tubular 1-1"));

  EndAttempt(0, 1, false);
  RunSeconds(1.2f);
  EXPECT_FALSE(Shows("TIME"));
  Drive("tap Escape");
  Drive("until scene criticalmass_chooselevel");
}

TEST_F(CMResultsTest, TheLastRowLeadsOnByTheStars) {
  EndAttempt(1, -1, true);
  EXPECT_TRUE(LeadsTo("NEED\\nMORE\\nSTARS", "none"));
  Drive("until scene criticalmass_chooselevel");

  // With world 0 mastered, the same last row opens world 2 instead of asking for stars.
  Master(0);
  EndAttempt(1, -1, true);
  EXPECT_TRUE(LeadsTo("NEXT\\nWORLD!", "Tutorial: Basic Flight"));
  EXPECT_EQ(CMGlobals::WorldCursor(), 2);

  for (int world = 1; world < CMGlobals::MaxWorlds; ++world) Master(world);
  EndAttempt(4, -1, true);
  EXPECT_TRUE(LeadsTo("ALL\\nDONE!", "none"));
  Drive("tap Return");
  EXPECT_TRUE(Shows("You completed ALL the levels!")) << "Return does not count at once";
  // The key that did nothing at once works a second later.
  RunSeconds(1);
  Drive("tap Return");
  Drive("until text Sine Valley");
  EXPECT_EQ(CMGlobals::LevelCursor(), 0);
}

using CMMenusTest = CMProgressFixture;

TEST_F(CMMenusTest, TheLessonsAndTheHelpPageStartTheirLevels) {
  Drive("load criticalmass_tutorial");
  Drive("tap T");
  EXPECT_EQ(LevelInPlay(), "Throttle Tutorial");

  Drive("load criticalmass_tutorial");
  Drive("press Steering");
  EXPECT_EQ(LevelInPlay(), "Steering Tutorial");

  Drive("load criticalmass_howtoplay");
  Drive("press PLAY!");
  EXPECT_EQ(LevelInPlay(), "Steering Tutorial");
}

TEST_F(CMMenusTest, AnObjectStaysOnlyInItsWorlds) {
  CMGlobals::SetWorldCursor(2);
  OpenScene(R"(
- {name: Everywhere, components: [CMDisableBasedOnWorld]}
- {name: Here, components: [CMDisableBasedOnWorld: {WorldsToEnable: [2, 3]}]}
- {name: Elsewhere, components: [CMDisableBasedOnWorld: {WorldsToEnable: [0, 4]}]}
)");
  // World 2 is in the list of Here but not in that of Elsewhere; without a list an object stays.
  EXPECT_TRUE(FindObject("Everywhere") && FindObject("Here"));
  EXPECT_FALSE(FindObject("Elsewhere"));
}

}  // namespace
}  // namespace skyhook
