/*
 * Works the level menu with keys, mouse, touch and a controller, and checks which level ends up in
 * play. Several tests first record flights to set what is unlocked, then open the menu and read
 * the shared level and world cursors or the texts on screen. Whether a choice took effect shows in
 * the name of the level being played, or none while the menu stays open.
 */
#include "criticalmass/cm_progress_fixture.h"
#include "criticalmass/menus/cm_chooser_look.h"
#include "framework/product/product_configuration.h"
#include "frontend/startup/high_level_game_mode_utility.h"

namespace skyhook {
namespace {

using CMGlobals::LevelCursor;

class CMChooserTest : public CMProgressFixture {
 protected:
  void OpenChooser() {
    Drive("load criticalmass_gamemenu");
    Drive("until text CHOOSE LEVEL");
  }

  void TapKey(const std::string& key, int times = 1) {
    while (times-- > 0) Drive("tap " + key);
  }

  void Click(const Rect& rect) { Drive(fmt::format("click {} {}", rect.Center().x, rect.Center().y)); }
};

TEST_F(CMChooserTest, OpensOnTheFirstRowToFlyAndPlaysIt) {
  // Three rows with three stars each give the 9 shown below, and leave row 3 as the first to fly.
  Master(0, 3);
  OpenChooser();
  EXPECT_TRUE(HighLevelGameModeUtility::IsCriticalMass());
  EXPECT_TRUE(Shows("Stars: 9"));
  Drive("press PLAY!");
  EXPECT_EQ(LevelInPlay(), "Coffee Break");

  CMGlobals::SetLevelCursor(1);
  OpenChooser();
  EXPECT_EQ(LevelCursor(), 1) << "the cursor jumps only once in a run";
  Drive("until text Time:\\n12.50s");
  TapKey("Escape");
  EXPECT_TRUE(Scenes::IsOpen("mainmenu3"));
}

TEST_F(CMChooserTest, ALockedRowSendsTheCursorBackToTheOpenOne) {
  OpenChooser();
  TapKey("DownArrow", 9);
  EXPECT_FALSE(Shows("Sine Valley") || Shows("PLAY!"));
  TapKey("Return");
  Drive("until text LEVEL LOCKED");
  EXPECT_EQ(LevelCursor(), 1);
  TapKey("Return");
  EXPECT_EQ(LevelInPlay(), "Sine Valley");
}

TEST_F(CMChooserTest, AWorldOpensAtItsRequirementAndNotBefore) {
  Master(0, 20);
  // Twenty rows of three stars make 60, and this flight, with one condition missed, adds 2: one
  // short of the 63 needed.
  CMLevelChoice::GetLevel(20)->ReportCompletion1(0, 30, true, false);
  CMGlobals::SetLevelCursor(20);
  OpenChooser();
  Drive("press Betelgeuse");
  RunFrames();
  EXPECT_TRUE(Shows("62 of 63") && Shows("???"));

  TapKey("Return");
  EXPECT_EQ(CMGlobals::WorldCursor(), 0);
  EXPECT_EQ(LevelCursor(), 0);
  EXPECT_TRUE(Shows("Sine Valley")) << "the page follows the cursor";

  Master(0, 21);
  TapKey("RightArrow");
  TapKey("Return");
  EXPECT_EQ(LevelInPlay(), "Tutorial: Basic Flight");
  EXPECT_EQ(CMGlobals::WorldCursor(), 1);
}

TEST_F(CMChooserTest, AHeldKeyRepeatsAfterAWhileAndStopsAtTheEnd) {
  OpenChooser();
  Drive("down DownArrow");
  // Row 1 comes from the press itself; the next step follows between 0.6 and 0.7 seconds, the one
  // after by 0.92. Row 28 is the end, where holding on changes nothing.
  for (const auto& [seconds, row] : {std::pair{0.6f, 1}, {0.1f, 2}, {0.1f, 2}, {0.12f, 3}, {10.0f, 28}}) {
    RunSeconds(seconds);
    EXPECT_EQ(LevelCursor(), row);
  }
  EXPECT_TRUE(Shows("Tubular 1-1"));
}

TEST_F(CMChooserTest, AMouseAloneReachesTheLastLevelOfAnotherWorld) {
  Master(0);
  Master(1);
  OpenChooser();
  Drive("press Betelgeuse");
  for (int page = 0; page < 4; ++page) {
    Click(CMChooserLook::PageButtonRect(true));
    RunFrames();
  }
  Drive("press Tubular 1-1");
  Drive("until text PLAY!");
  Drive("press PLAY!");
  EXPECT_EQ(LevelInPlay(), "Tubular 1-1");
  EXPECT_EQ(CMGlobals::WorldCursor(), 1);
}

TEST_F(CMChooserTest, FingersTurnPagesAndChooseByADoubleTap) {
  Launch("--flavour touch --size 1080x2340");
  OpenChooser();
  EXPECT_TRUE(Shows("Vertical Peanut")) << "a tall screen has nine rows";
  Click(CMChooserLook::PageButtonRect(true));
  RunFrames();
  EXPECT_TRUE(Shows("Toothy"));
  EXPECT_FALSE(Shows("PLAY!"));
  Drive("press Toothy");
  Drive("press Toothy");
  EXPECT_EQ(LevelInPlay(), "none") << "it is locked";

  Click(CMChooserLook::PageButtonRect(false));
  RunFrames();
  Drive("press Sine Valley");
  RunSeconds(0.6f);
  // Too late to complete the pair, this tap starts a new one, so the tap after it plays the level.
  Drive("press Sine Valley");
  EXPECT_EQ(LevelInPlay(), "none") << "that was too slow";
  Drive("press Sine Valley");
  EXPECT_EQ(LevelInPlay(), "Sine Valley");
}

TEST_F(CMChooserTest, AControllerReachesEverythingOnceItIsAllUnlocked) {
  Launch("--flavour tv");
  ProductConfiguration::SetEnableEverything(true);
  OpenChooser();
  EXPECT_FALSE(Shows("PLAY!"));
  // The fifth press to the right finds no further world, so the cursor stays at 4. Each button is
  // let go a frame later, so that a repeat counts as a new press.
  for (const std::string control : {"dpright", "dpright", "dpright", "dpright", "dpright", "dpdown", "dpdown", "a"}) {
    for (const char* value : {" 1", " 0"}) {
      Drive("pad " + control + value);
      RunFrames();
    }
  }
  EXPECT_EQ(LevelInPlay(), "Steering Tutorial");
  EXPECT_EQ(CMGlobals::WorldCursor(), 4);
}

}  // namespace
}  // namespace skyhook
