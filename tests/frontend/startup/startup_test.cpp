/*
 * Follows the game from its opening scene to the first menu: the tutorial on a first launch, the
 * launch counter, silence during a pause, the choice of start menu and the loading screen. What an
 * earlier launch left in the preferences and cells decides the route, so the tests set those
 * before opening a scene.
 */
#include "cubby/cbm.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/preferences/preferences.h"
#include "framework/settings/settings.h"
#include "frontend/frontend_test.h"
#include "frontend/startup/ftue.h"
#include "frontend/startup/high_level_game_mode_utility.h"
#include "frontend/startup/loading.h"

namespace skyhook {
namespace {

using StartupTest = FrontendTest;

TEST_F(StartupTest, OnlyTheFirstLaunchStartsTheTutorialAndEveryLaunchIsCounted) {
  int tutorials = 0;
  // Clears handlers connected earlier, so that just the one below is counted.
  ftue::onFirstLaunch = {};
  ftue::onFirstLaunch.Connect([&] {
    // The flag is already set when the signal fires, so a handler can rely on it.
    EXPECT_TRUE(ftue::GetFTUEIsDone());
    ++tutorials;
  });
  Open("zeroscene");
  EXPECT_EQ(tutorials, 1);
  EXPECT_EQ(Scenes::ActiveName(), "ftue");

  // The presence of the key counts, not its value: even 0 means that the tutorial is done.
  Preferences::SetInt("FTUE_Done_20190721", 0);  // whatever the key holds
  Open("zeroscene");
  EXPECT_EQ(tutorials, 1);
  EXPECT_EQ(Scenes::ActiveName(), "skyhook_introduction");
  EXPECT_EQ(CBM::Statistics::AppLaunchCounter().iValue(), 2);
}

TEST_F(StartupTest, FromTheFirstSceneOnAPauseIsSilent) {
  Open("zeroscene");
  Open("mainmenu3");
  EXPECT_EQ(Audio::ListenerVolume(), 1);
  Clock::SetTimeScale(0);
  RunFrames();
  EXPECT_EQ(Audio::ListenerVolume(), 0);
}

TEST_F(StartupTest, ATelevisionLaunchTakesTheBrakeOff) {
  Launch("--flavour tv");
  Preferences::SetInt("FTUE_Done_20190721", 1);
  SETTINGS::SetPogoBrakeEnabled(true);
  Open("zeroscene");
  // The second launch, with another flavour, shows that the change was stored and does not depend
  // on the television.
  Launch("--flavour touch");
  EXPECT_FALSE(SETTINGS::PogoBrakeEnabled());
  EXPECT_FALSE(SETTINGS::SwapControlsDualButtons());
}

TEST_F(StartupTest, TheModeChosenLastDecidesTheStartMenu) {
  // Numbers without a mode of their own lead to the main menu. They alternate with real modes, so
  // a call that did nothing would leave the wrong scene active.
  const std::pair<int, const char*> routes[] = {{1, "criticalmass_gamemenu"}, {0, "mainmenu3"},
                                                {2, "skyhook_mainmenu"},      {7, "mainmenu3"},
                                                {3, "combat_newgame"},        {-1, "mainmenu3"}};
  for (const auto& [mode, scene] : routes) {
    CBM::HighLevelGameModeType().SetiValue(mode);
    HighLevelGameModeUtility::GotoAppropriateStartGameMenu();
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), scene);
  }
}

TEST_F(StartupTest, TheLoadingScreenIsSeenBeforeTheNextSceneWhichByDefaultIsTheSameAgain) {
  Open("credits");
  Loading::GotoLevel();
  RunFrames(2);
  EXPECT_TRUE(Shows("Loading..."));
  RunFrames(2);
  EXPECT_EQ(Scenes::ActiveName(), "credits");
  // The target is cleared after use; otherwise it could affect a later call without a name.
  EXPECT_FALSE(Loading::nextScene);

  Loading::GotoLevel("statistics");
  RunFrames(4);
  EXPECT_EQ(Scenes::ActiveName(), "statistics");
}

}  // namespace
}  // namespace skyhook
