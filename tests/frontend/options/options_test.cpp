/*
 * Works the options screen by touch and by controller and checks the settings behind its rows. It
 * also covers two features reached by repeated taps: unlocking everything through a counter in the
 * text, and erasing the stored data through a hot spot whose count falls with time. Rows are found
 * by their captions, which carry the current state, so the order of presses matters.
 */
#include "frontend/options/options.h"

#include "cubby/cbm.h"
#include "engine/preferences/preferences.h"
#include "framework/gui/mr.h"
#include "framework/product/product_configuration.h"
#include "framework/settings/settings.h"
#include "frontend/frontend_test.h"
#include "frontend/options/resetall.h"
#include "frontend/scores/high_score_local_chart.h"
#include "frontend/startup/high_level_game_mode_utility.h"

namespace skyhook {
namespace {

class OptionsTest : public FrontendTest {
 protected:
  void TapHotSpot(int times) {
    const Vec2 spot = MR::SR(0.9f, 0.03f, 0, 0).Position();
    for (int i = 0; i < times; ++i) Click(spot);
  }

  /// The count falls by one every second, so this takes more taps than the warning shows.
  void TapHotSpotUntil(std::string_view text) {
    // The limit of 50 makes a missing warning fail the test instead of looping for ever.
    for (int i = 0; i < 50 && !Shows(text); ++i) TapHotSpot(1);
    ASSERT_TRUE(Shows(text));
  }
};

TEST_F(OptionsTest, TheTouchRowsChangeTheirSettings) {
  Launch("--flavour touch");
  // SFX starts at its top value, so one press wraps it to 0, while BGM simply goes from 1 to 2.
  SETTINGS::SetSFXValue(3);
  SETTINGS::SetBGMValue(1);
  Open("options");
  for (const char* row : {"SFX", "BGM", "SWAP SLIDER: NO", "SWAP BUTTONS: NO", "CENTER BUTTON: ON"}) Press(row);
  EXPECT_EQ(SETTINGS::SFXValue(), 0);
  EXPECT_EQ(SETTINGS::BGMValue(), 2);
  EXPECT_TRUE(SETTINGS::SwapControlsBottomSlider());
  // This caption runs opposite to its setting: the row reads YES while the value is false.
  EXPECT_FALSE(SETTINGS::SwapControlsDualButtons());
  for (const char* row : {"SWAP SLIDER: YES", "SWAP BUTTONS: YES", "CENTER BUTTON: OFF"})
    EXPECT_TRUE(Shows(row)) << row;

  // Combat is chosen first, so that the check below shows that the story leaves that mode.
  HighLevelGameModeUtility::SelectCombat();
  Press("THE STORY");
  EXPECT_EQ(Scenes::ActiveName(), "skyhook_introduction");
  EXPECT_FALSE(HighLevelGameModeUtility::IsCombat());
}

TEST_F(OptionsTest, TheControllerStepsToTheEndsAndOnlyAcceptWrapsRound) {
  Launch("--flavour tv");
  Open("options");
  EXPECT_FALSE(Shows("CREDITS"));
  // Values run from 0 to 3, so four steps are one more than the range needs and show that the ends
  // hold.
  for (int i = 0; i < 4; ++i) Pad("dpleft");
  Pad("dpdown");
  for (int i = 0; i < 4; ++i) Pad("dpright");
  EXPECT_EQ(SETTINGS::SFXValue(), 0);
  EXPECT_EQ(SETTINGS::BGMValue(), 3);
  Pad("a");
  EXPECT_EQ(SETTINGS::BGMValue(), 0);
}

TEST_F(OptionsTest, TenTapsInOneVisitRevealUnlockAll) {
  Open("options");
  for (const bool unlocks : {true, false}) {
    // Each press changes the caption, from "-0-" up to "-9-", and the tenth brings up the button.
    for (int taps = 0; taps < 10; ++taps) Press(fmt::format("-{}-", taps));
    Press(unlocks ? "UNLOCK" : "RELOCK");
    EXPECT_EQ(ProductConfiguration::EnableEverything(), unlocks);
    EXPECT_EQ(CBM::Combat::EnableDebugLevels().bValue(), unlocks);
    EXPECT_EQ(Scenes::ActiveName(), "skyhook_introduction");
    Open("options");
  }
}

TEST_F(OptionsTest, TheResetWarningFadesWithTimeAndEndsWithATapElsewhere) {
  Open("options");
  TapHotSpot(15);
  EXPECT_FALSE(Shows("WARNING"));
  TapHotSpotUntil("(18 OF 32)");
  RunSeconds(2);
  EXPECT_TRUE(Shows("(16 OF 32)"));
  Click({5, 400});
  EXPECT_FALSE(Shows("WARNING"));
}

TEST_F(OptionsTest, WhatResetAllErasesDoesNotComeBackFromMemory) {
  int resets = 0;
  resetall::onReset.Connect([&] { ++resets; });
  HighScoreLocalChart chart("emprescue2", 2);
  chart.RecordThisScore(900, 1, "");
  CBM::Combat::UnlockedLevel().SetiValue(5);
  Preferences::SetInt("FTUE_Done_20190721", 1);
  Open("options");

  TapHotSpotUntil("(32 OF 32)");
  EXPECT_EQ(resets, 0);
  // The count may drop by a second's worth between two taps, so a second tap may be needed; the
  // loop stops once the warning has gone.
  for (int i = 0; i < 2 && Shows("WARNING"); ++i) TapHotSpot(1);
  EXPECT_EQ(resets, 1);

  // Both of these write all that they hold.
  chart.RecordThisScore(7, 1, "");
  HighLevelGameModeUtility::SelectCombat();
  RunFrames();
  // A fresh launch reads from the preferences, so data kept in memory and written back would show
  // up here, such as the old 900 in place 0.
  Launch();
  EXPECT_EQ(HighScoreLocalChart("emprescue2", 2).GetScore(0), 7);
  EXPECT_EQ(CBM::Combat::UnlockedLevel().iValue(), 0);
  EXPECT_FALSE(Preferences::HasKey("FTUE_Done_20190721"));
}

}  // namespace
}  // namespace skyhook
