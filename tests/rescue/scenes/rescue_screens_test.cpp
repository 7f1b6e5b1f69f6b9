/*
 * Walks through the screens around a rescue flight: story, menus, touch tutorial, mission result
 * and high scores. A test prepares SETTINGS, CBM or STATE, loads a scene by name, gives it keys,
 * presses or touches, and then reads the texts shown or the scene that is open. Settings made
 * before the load decide how a screen opens, so that order matters. Several waits end shortly
 * before or after a change on the screen and pin down its timing.
 */
#include "cubby/cbm.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "framework/settings/settings.h"
#include "frontend/scores/global_high_score_table.h"
#include "frontend/scores/high_score_local_chart.h"
#include "rescue/state/flight_state.h"
#include "support/game_test.h"
#include "support/running_server.h"

namespace skyhook {
namespace {

using enum SkyhookDifficultyType;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class RescueScreenTest : public GameTest {
 protected:
  void Tap(std::string_view key, int times = 1) {
    for (int i = 0; i < times; ++i) Drive(fmt::format("tap {}", key));
  }

  std::string Texts() { return Drive("texts"); }
};

using StoryTest = RescueScreenTest;

TEST_F(StoryTest, TypesItselfAndLeadsOnUntouched) {
  Drive("load skyhook_introduction");
  // The story is still being typed at 23.3 s, is complete by 38.3 s and has given way to the menu
  // a second later.
  RunSeconds(23.3f);
  EXPECT_THAT(Texts(), AllOf(HasSubstr("GOOD LUCK"), Not(HasSubstr("EVERYBODY!"))));
  RunSeconds(15);
  EXPECT_THAT(Texts(), HasSubstr("EVERYBODY!"));
  RunSeconds(1);
  EXPECT_TRUE(Scenes::IsOpen("mainmenu3"));
}

TEST_F(StoryTest, OneKeyCompletesItAndTheNextLeadsToTheLastMode) {
  // The stored mode decides where the story leads: here to the rescue menu, while the test above
  // ends in the main menu.
  Drive("set HighLevelGameModeType 2");
  Drive("load skyhook_introduction");
  RunFrames(2);
  EXPECT_EQ(FindComponents<AudioSource>().size(), 2u);
  Tap("Space");
  EXPECT_THAT(Texts(), HasSubstr("EVERYBODY!"));
  Tap("Return");
  Drive("until scene skyhook_mainmenu");
}

TEST_F(StoryTest, IsSilentWithEffectsOffAndTheBackKeyAsksToQuit) {
  // Set before the load, because the screen is expected to create no audio source at all, not just
  // a quiet one.
  SETTINGS::SetSFXValue(0);
  Drive("load skyhook_introduction");
  RunFrames(2);
  EXPECT_TRUE(FindComponents<AudioSource>().empty());
  Tap("Escape");
  EXPECT_TRUE(Scenes::IsOpen("quitapp_touch"));
}

using RescueMenuTest = RescueScreenTest;

TEST_F(RescueMenuTest, KeysAndButtonsLeadWhereTheySay) {
  const std::pair<const char*, const char*> cases[] = {
      {"press PLAY!", "skyhook_gamemenu"},         {"tap Return", "skyhook_gamemenu"}, {"press OPTIONS", "options"},
      {"press HIGH SCORES", "skyhook_highscores"}, {"tap H", "skyhook_highscores"},    {"tap Escape", "mainmenu3"}};
  for (const auto& [command, scene] : cases) {
    // Loaded again for each command, since the one before has led away from the menu.
    Drive("load skyhook_mainmenu");
    RunFrames();
    Drive(command);
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), scene) << command;
  }
}

TEST_F(RescueMenuTest, ATelevisionSkipsTheTitleAndBacksOutToTheMainMenu) {
  Launch("--flavour tv --scene skyhook_mainmenu");
  Drive("until text Choose A Difficulty");
  EXPECT_THAT(Texts(), Not(HasSubstr("Assistance")));
  // Back skips the title here too, as returning to it would only lead forward again.
  Tap("Escape");
  EXPECT_EQ(Scenes::ActiveName(), "mainmenu3");
}

TEST_F(RescueMenuTest, AnImmediateRestartPassesThroughBothMenusOnce) {
  SETTINGS::SetSkyhookDifficulty(NORMAL);
  CBM::ImmediateRestart().SetbValue(true);
  Drive("load skyhook_mainmenu");
  Drive("until scene skyhook_playing");
  // The request is used up on the way. Left standing, it would start another flight at the next
  // visit to the menu.
  EXPECT_FALSE(CBM::ImmediateRestart().bValue());
  EXPECT_EQ(SETTINGS::SkyhookDifficulty(), NORMAL);
}

TEST_F(RescueMenuTest, LockedDifficultiesAreRefusedAndCasualFliesWithoutTheBrake) {
  // A locked difficulty may still be stored from elsewhere; the menu then falls back to NORMAL.
  SETTINGS::SetSkyhookDifficulty(INSANE);
  Drive("load skyhook_gamemenu");
  EXPECT_EQ(SETTINGS::SkyhookDifficulty(), NORMAL);
  // Three refusals in a row: a press on a locked difficulty, a key that would move onto it, and
  // the choice of one engine. The menu must stay open with NORMAL chosen.
  Drive("press EXPERT");
  Tap("DownArrow");
  Tap("1");  // the desktop has no controls for one engine
  EXPECT_EQ(Scenes::ActiveName(), "skyhook_gamemenu");
  EXPECT_EQ(SETTINGS::SkyhookDifficulty(), NORMAL);

  SETTINGS::SetPogoBrakeEnabled(true);
  // The first tap goes from NORMAL to CASUAL, and the second finds nothing further up.
  Tap("UpArrow", 2);
  Tap("Return");
  Drive("until scene skyhook_playing");
  EXPECT_EQ(SETTINGS::SkyhookDifficulty(), CASUAL);
  EXPECT_FALSE(SETTINGS::PogoBrakeEnabled());
}

TEST_F(RescueMenuTest, TheChoiceStopsAtInsaneAfterAWinThere) {
  // A win on INSANE stores 5, one more than there are difficulties to choose. Six taps would run
  // past the end if the choice followed that number.
  SETTINGS::SetAvailableDoubleEngineDifficulties(5);
  Drive("load skyhook_gamemenu");
  Tap("DownArrow", 6);
  EXPECT_EQ(SETTINGS::SkyhookDifficulty(), INSANE);
}

TEST_F(RescueMenuTest, OneEngineWithNoneUnlockedReturnsToTwo) {
  Launch("--flavour touch");
  SETTINGS::Select1Engine();
  SETTINGS::SetAvailableSingleEngineDifficulties(0);
  Drive("load skyhook_gamemenu");
  EXPECT_EQ(SETTINGS::EngineCount(), 2);
}

// Title and reminder take turns while the brake is on. After B has switched it off, the title is
// still there 17 s later.
TEST_F(RescueMenuTest, AReminderTakesTheTitlesPlaceWhileTheBrakeIsOn) {
  SETTINGS::SetPogoBrakeEnabled(true);
  Drive("load skyhook_gamemenu");
  RunSeconds(7);
  EXPECT_THAT(Texts(), AllOf(HasSubstr("REALLY fly!"), Not(HasSubstr("Choose A Difficulty"))));
  Drive("until text Choose A Difficulty");
  Tap("B");
  RunSeconds(17);
  EXPECT_THAT(Texts(), HasSubstr("Choose A Difficulty"));
}

class TouchTutorialTest : public RescueScreenTest, public testing::WithParamInterface<int> {};

TEST_P(TouchTutorialTest, TeachesRepeatsAndLeadsIntoPlay) {
  Launch("--flavour touch --size 720x1280");
  GetParam() == 1 ? SETTINGS::Select1Engine() : SETTINGS::Select2Engine();
  SETTINGS::SetSkyhookDifficulty(CASUAL);
  // A combat control left over from another mode has to be cleared by the tutorial.
  STATE::combatControlType = CombatControlType::BOMBS;
  Drive("load skyhook_tutorial");
  EXPECT_EQ(STATE::combatControlType, CombatControlType::NO_COMBAT);

  // Return at the end starts play as PLAY! does.
  for (const char* choice : {"press REPEAT", GetParam() == 1 ? "press PLAY!" : "tap Return"}) {
    for (int lesson = 0; lesson < 4; ++lesson) {
      // Half a second into a lesson it can be skipped but not yet finished; NEXT appears later.
      RunSeconds(0.5f);
      EXPECT_THAT(Texts(), AllOf(HasSubstr("SKIP"), Not(HasSubstr("NEXT"))));
      Drive("until text NEXT");
      Drive("press NEXT");
    }
    EXPECT_THAT(Texts(), HasSubstr(GetParam() == 1 ? "One Finger" : "Two Thumbs"));
    Drive("until text Go fly now!");
    Drive(choice);
  }
  Drive("until scene skyhook_playing");
}

INSTANTIATE_TEST_SUITE_P(Engines, TouchTutorialTest, testing::Values(1, 2));

using MissionCompleteTest = RescueScreenTest;

TEST_F(MissionCompleteTest, BuildsUpTheScoreAndOffersAHarderRun) {
  SETTINGS::SetSkyhookDifficulty(NORMAL);
  SETTINGS::SetPogoBrakeEnabled(true);
  // The result screen is loaded without a flight, so the figures it shows are written here first.
  STATE::ImpactCounter = 2;
  STATE::ScoreImpactPenalty = 1500;
  STATE::ScoreFinal = 1234567;
  Drive("load skyhook_missioncomplete");
  Tap("Return");  // too early to count
  // By now the whole score is up but the buttons are not; they come within the next 0.2 s.
  RunSeconds(3.85f);
  EXPECT_THAT(Texts(), AllOf(HasSubstr("-1,500"), HasSubstr("Pogo Brake Enabled"), HasSubstr("1,234,567"),
                             Not(HasSubstr("AGAIN"))));
  RunSeconds(0.2f);
  Drive("press A NOTCH");
  Drive("until scene skyhook_playing");
  EXPECT_EQ(SETTINGS::SkyhookDifficulty(), EXPERT);
  // The harder run switches the brake off as well as raising the difficulty.
  EXPECT_FALSE(SETTINGS::PogoBrakeEnabled());
}

TEST_F(MissionCompleteTest, NothingIsHarderThanInsane) {
  SETTINGS::SetSkyhookDifficulty(INSANE);
  Drive("load skyhook_missioncomplete");
  // With no penalty and no brake to list, the buttons arrive sooner than in the test above, where
  // they were still absent at 3.85 s.
  RunSeconds(3.6f);
  EXPECT_THAT(Texts(), AllOf(HasSubstr("PERFECT!"), HasSubstr("AGAIN"), Not(HasSubstr("NOTCH"))));
}

using HighScoreScreenTest = RescueScreenTest;

TEST_F(HighScoreScreenTest, OnlyAFullHoldErasesTheCharts) {
  Launch("--flavour touch");
  // Twenty scores are more than the chart shows: 1,020 down to 1,005 are visible, which makes 16
  // rows.
  for (int score = 1001; score <= 1020; ++score) STATE::hslc2().RecordThisScore(score, 0, "");
  Drive("load skyhook_highscores");
  const std::string hold = fmt::format("touch 0 {} 30", Screen::Width() - 100);
  Drive(hold);
  RunSeconds(2);
  // Escape during the hold must not take the player away from the charts. The finger lifts after
  // 4.8 s, too soon to erase, while 5.1 s is enough.
  Tap("Escape");
  RunSeconds(2.8f);
  Drive("lift 0");
  RunFrames(2);
  EXPECT_THAT(Texts(), AllOf(HasSubstr("1,020"), HasSubstr("1,005"), Not(HasSubstr("1,004"))));

  Drive(hold);
  RunSeconds(5.1f);
  EXPECT_EQ(STATE::hslc2().GetScore(0), 0);
}

TEST_F(HighScoreScreenTest, ALocalBestThatTheServiceLacksIsReportedToIt) {
  // Recorded before the launch below, so the score has to reach the new run by way of the profile.
  STATE::hslc1().RecordThisScore(500000, 0, "");
  // Declared before the server, so that the folder outlives it.
  const TemporaryFolder data;
  const RunningServer server(data.Path());
  Launch("--server " + server.Url());
  Drive("load skyhook_highscores");
  Drive("until text (Global Best Scores)");
  const GlobalHighScoreEntry mode(STATE::hslc1().KeyPrefix(), 0, 0, 0, "");
  // Until the service knows a score, value_or supplies the empty entry with its score of 0, and
  // the wait goes on.
  RunUntil([&] { return GlobalHighScoreTable::GetGlobalHighScore(mode).value_or(mode).Score == 500000; });
  EXPECT_EQ(GlobalHighScoreTable::GetGlobalHighScore(mode)->Comment, "RetroactivelyReported");
  Drive("until text 500000");
}

}  // namespace
}  // namespace skyhook
