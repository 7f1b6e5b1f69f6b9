/*
 * Checks the stored settings and the play statistics: defaults, keys, clamping, flavour overrides
 * and the rules by which wins unlock difficulties. Values go in through setters, counters or the
 * preferences directly, and come back through getters that may clamp or override them. Several
 * tests launch again or read the profile from another program, to show that a value was stored and
 * not merely held in memory.
 */
#include "framework/settings/settings.h"

#include "cubby/cbm.h"
#include "engine/preferences/preferences.h"
#include "framework/product/product_configuration.h"
#include "framework/scenes/state.h"
#include "framework/settings/statistics.h"
#include "support/game_test.h"
#include "support/programs.h"

namespace skyhook {
namespace {

using enum SkyhookDifficultyType;
using SettingsTest = GameTest;

TEST_F(SettingsTest, AFreshProfileHasTheDefaults) {
  // The button swap follows its stored value on touch alone, so its default can be seen only in
  // this flavour.
  Launch("--flavour touch");
  EXPECT_EQ(SETTINGS::ShipType(), STATE::SHIPTYPE::TWIN_ENGINE_FIXED_ROTATION_FREE);
  EXPECT_EQ(SETTINGS::EngineCount(), 2);
  EXPECT_EQ(SETTINGS::SkyhookDifficulty(), NORMAL);
  EXPECT_EQ(SETTINGS::MaxDifficultyAvailable(1), 0);
  EXPECT_EQ(SETTINGS::MaxDifficultyAvailable(2), 2);
  EXPECT_EQ(SETTINGS::EngineThrottleResponsiveness(), 0.1f);
  EXPECT_FALSE(SETTINGS::SwapControlsBottomSlider() || SETTINGS::PogoBrakeEnabled());
  EXPECT_TRUE(SETTINGS::SwapControlsDualButtons() && SETTINGS::EnableCenterButton() && SETTINGS::EnableCameraAnchor());
  EXPECT_EQ(SETTINGS::SFXVolume(), 0.2f);
  EXPECT_EQ(SETTINGS::BGMVolume(), 0.01f);
}

TEST_F(SettingsTest, AnotherProcessFindsChoicesAndProgressUnderTheirKeys) {
  SETTINGS::SetPogoBrakeEnabled(true);
  // On a fresh profile this counts as a NORMAL win with two engines, raising the twin level from 2
  // to 3 and the single level from 0 to 1. It must precede Select1Engine, because the unlock goes
  // by the current engine count.
  SETTINGS::UnlockAppropriateNextDifficulty();
  SETTINGS::Select1Engine();
  Statistics::IncSkyhookPlayCount(2, EXPERT, 7);
  // The run ends first, so that the other program reads what was left in the profile. Its answers
  // come in the order of the queries, beginning with the brake and ending with the 7 rescued.
  Quit();
  const ProgramRun run = RunDriver("--profile " + Profile().string(),
                                   "pref PogoBrakeEnabled2\npref AvailableDoubleEngineDifficulties4\n"
                                   "pref AvailableSingleEngineDifficulties4\npref ShipType\npref LevelType\n"
                                   "pref PlayCount-2-EXPERT\npref TotalRescueesRescued\n");
  EXPECT_THAT(run.answers, testing::ElementsAre("1", "3", "1", "0", "1", "1", "7"));
}

TEST_F(SettingsTest, StoredValuesOutOfRangeAreClampedOnReading) {
  SETTINGS::SetEngineThrottleResponsiveness(5);
  SETTINGS::SetAvailableDoubleEngineDifficulties(0);
  // Written past the setter, which would wrap a step that is too high; reading clamps 9 to step 3,
  // a volume of 0.8.
  Preferences::SetInt("SFXValue", 9);
  SETTINGS::SetBGMValue(-3);
  Launch();
  EXPECT_EQ(SETTINGS::EngineThrottleResponsiveness(), 1);
  EXPECT_TRUE(SETTINGS::OnlyOnePossibility());
  EXPECT_EQ(SETTINGS::SFXVolume(), 0.8f);
  EXPECT_EQ(SETTINGS::BGMValue(), 0);
}

TEST_F(SettingsTest, TheEffectStepWrapsRoundAndReachesItsCell) {
  SETTINGS::SetSFXValue(3);
  EXPECT_EQ(CBM::Lander2D::VolumeSFX().fValue(), 0.8f);
  // Steps run from 0 to 3, so 4 comes round to 0 and switches effects off, in the shared cell as
  // well.
  SETTINGS::SetSFXValue(4);
  EXPECT_FALSE(SETTINGS::EnableSFX());
  EXPECT_EQ(CBM::Lander2D::VolumeSFX().fValue(), 0);
}

TEST_F(SettingsTest, OnlyTouchHeedsTheStoredButtonSwap) {
  // Both stored values are tried in every flavour; the result differs between the two rounds for
  // touch alone.
  for (const bool stored : {false, true}) {
    SETTINGS::SetSwapControlsDualButtons(stored);
    for (const auto& [flavour, expected] : {std::pair("pc", true), {"web", true}, {"tv", false}, {"touch", stored}}) {
      Launch(std::string("--flavour ") + flavour);
      EXPECT_EQ(SETTINGS::SwapControlsDualButtons(), expected) << flavour;
    }
  }
}

TEST_F(SettingsTest, TheCameraStaysAnchoredUntilAnExpertWinWithTwoEngines) {
  SETTINGS::SetEnableCameraAnchor(false);
  // The arguments are engines, difficulty and number rescued. An expert win with one engine leaves
  // the stored false without effect.
  Statistics::IncSkyhookPlayCount(1, EXPERT, 1);
  EXPECT_TRUE(SETTINGS::EnableCameraAnchor());
  Statistics::IncSkyhookPlayCount(2, EXPERT, 1);
  EXPECT_FALSE(SETTINGS::EnableCameraAnchor());
}

TEST_F(SettingsTest, WinsAtTheHighestDifficultyUnlockTheNext) {
  // One win and the state expected after it: both unlock levels and the announcement without its
  // heading.
  struct Win {
    int engines;
    SkyhookDifficultyType difficulty;
    int single, twin;
    std::string announced;
  };
  // Rows build on each other. A CASUAL twin win is below the highest level, 2, and unlocks
  // nothing; NORMAL lifts twin to 3 and silently opens single at 1. Repeating a win that has
  // already unlocked its successor changes nothing, the step from 4 to 5 is not announced, and
  // three engines affect neither count.
  const Win career[] = {
      {2, CASUAL, 0, 2, ""}, {2, NORMAL, 1, 3, "EXPERT Double Engine!"}, {1, CASUAL, 2, 3, "NORMAL Single Engine!"},
      {1, CASUAL, 2, 3, ""}, {2, EXPERT, 2, 4, "INSANE Double Engine!"}, {2, INSANE, 2, 5, ""},
      {3, INSANE, 2, 5, ""},
  };
  for (const Win& win : career) {
    // The message is static and would otherwise carry over from the previous row into one that
    // expects none.
    STATE::UnlockMessage.clear();
    SETTINGS::SetEngineCount(win.engines);
    SETTINGS::SetSkyhookDifficulty(win.difficulty);
    SETTINGS::UnlockAppropriateNextDifficulty();
    EXPECT_EQ(SETTINGS::AvailableSingleEngineDifficulties(), win.single);
    EXPECT_EQ(SETTINGS::AvailableDoubleEngineDifficulties(), win.twin);
    EXPECT_EQ(STATE::UnlockMessage, win.announced.empty() ? "" : "Unlocked New Game Mode:\n" + win.announced);
  }
  ProductConfiguration::SetEnableEverything(true);
  // The switch gives 4 for either engine count, whatever is stored: single stands at 2 here and
  // twin at 5.
  EXPECT_EQ(SETTINGS::MaxDifficultyAvailable(1), 4);
  EXPECT_EQ(SETTINGS::MaxDifficultyAvailable(2), 4);
}

using StatisticsTest = GameTest;

TEST_F(StatisticsTest, TheFirstMissionCountsOnlyThoseItRescued) {
  Statistics::IncSkyhookPlayCount(2, NORMAL, 5);
  // With no earlier plays there is nothing to estimate, and the mission being recorded must not be
  // estimated on top of its own 5.
  EXPECT_EQ(Statistics::TotalRescueesRescued(), 5);
}

TEST_F(StatisticsTest, AnOldProfileEstimatesItsRescuedTotalOnce) {
  // These setters change play counts without a rescued total, which is the state of an old
  // profile. The first reading settles the estimate at 60, and the next mission adds just its own
  // 4.
  Statistics::SetSkyhookPlayCount(1, CASUAL, 2);
  Statistics::SetSkyhookPlayCount(2, INSANE, 3);
  Statistics::SetSkyhookPlayCount(2, MAXIMUM, 100);
  EXPECT_EQ(Statistics::TotalRescueesRescued(), 60);
  Statistics::IncSkyhookPlayCount(1, CASUAL, 4);
  EXPECT_EQ(Statistics::TotalRescueesRescued(), 64);
}

TEST_F(StatisticsTest, EachModeCountsItsPlaysAndAllShareTheTotals) {
  Statistics::IncSkyhookPlayCount(1, CASUAL, 1);
  for (int i = 0; i < 2; ++i) Statistics::IncCriticalMassTotalPlayCount();
  for (int i = 0; i < 3; ++i) Statistics::IncCombatModeTotalPlayCount();
  for (int i = 0; i < 4; ++i) Statistics::IncLander2DModeTotalPlayCount();
  // One failed mission with four deaths: the argument goes to the deaths, while the failures rise
  // by one.
  Statistics::IncMissionsFailed(4);
  Launch();
  EXPECT_EQ(Statistics::GetPrintable(),
            "Skyhook plays: 1\n\nCritical Mass plays: 2\n\nCombat Mode plays: 3\n\nLander2D Mode plays: 4\n\n");
  // 1 + 2 + 3 + 4 plays; the failed mission is not among them.
  EXPECT_EQ(Statistics::GetTotalPlayCountAllModes(), 10);
  EXPECT_EQ(Statistics::MissionsCompleted(), 10);
  EXPECT_EQ(Statistics::MissionsFailed(), 1);
  EXPECT_EQ(Statistics::TotalDeaths(), 4);
}

}  // namespace
}  // namespace skyhook
