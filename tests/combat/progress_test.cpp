/*
 * Follows the player between flights: how levels are ordered and unlocked, how the chooser and the
 * report take keys, taps and pad buttons, and what a newly started level resets. Most tests set
 * the unlocked level or the cursor directly, load a scene and drive it by input. `StartedLevel`
 * then tells whether a level began, and it runs a few frames itself, which counts where a test
 * depends on timing.
 */
#include <climits>

#include "combat/combat_test.h"
#include "engine/base/clock.h"
#include "framework/product/product_configuration.h"
#include "framework/settings/settings.h"

namespace skyhook {
namespace {

using testing::ElementsAre;

class CombatProgressTest : public CombatTest {
 protected:
  // Sets the state that winning `level` for the first time would leave, without flying it.
  void OpenReport(int level) {
    COMBAT::SetCombatLevelCursor(level);
    CBM::Combat::UnlockedLevel().SetiValue(level + 1);
    Drive("load combat_afteractionreport");
  }

  void Pad(std::string_view button) {
    // Press and release each get a frame of their own, so the game can see both.
    for (const int value : {1, 0}) {
      Drive(fmt::format("pad {} {}", button, value));
      RunFrames();
    }
  }

  /// The level that has been started, or -1.
  int StartedLevel() {
    // Gives a change of scene time to happen before the open scene is looked at.
    RunFrames(6);
    return Scenes::IsOpen("combat_playing") ? COMBAT::CombatLevelCursor() : -1;
  }
};

TEST_F(CombatProgressTest, LevelsGoByOrderingThenByAssetNameAndPreviewsNeedTheSwitch) {
  const auto add = [&](const std::string& name, const std::string& fields) {
    AddData("CombatLevels/" + name + ".asset.yaml", "{type: CombatSceneInformationBlob, " + fields + "}");
  };
  // Both have ordering 1, so the asset name decides, regardless of case: apple comes before Banana
  // although its display name is Z. The preview would be first with -5, but is left out until the
  // switch is on.
  add("Banana", "Ordering: 1, DisplayName: A");
  add("apple", "Ordering: 1, DisplayName: Z");
  add("zebra", "Ordering: -5, DisplayName: First, IsPreview: true");
  const auto firstThree = [] {
    return std::vector{COMBAT::GetLevelName(0), COMBAT::GetLevelName(1), COMBAT::GetLevelName(2)};
  };

  EXPECT_THAT(firstThree(), ElementsAre("Z", "A", "Bombing Range"));
  CBM::Combat::EnableDebugLevels().SetbValue(true);
  EXPECT_THAT(firstThree(), ElementsAre("First", "Z", "A"));
  EXPECT_EQ(COMBAT::GetLevelName(-1), "<invalid>");
  EXPECT_EQ(COMBAT::GetLevelName(COMBAT::LevelCount()), "<invalid>");
}

TEST_F(CombatProgressTest, TheCursorEndsOnAnUnlockedLevelThatExists) {
  struct Case {
    int stored, unlocked, bounded;
  };
  // The cursor is held between 0 and the lower of the unlocked level and the last one that exists.
  // With 256 unlocked it ends on 5, as the preview does not count.
  for (const auto [stored, unlocked, bounded] : {Case{-3, 4, 0}, {7, 1, 1}, {2, 4, 2}, {INT_MAX, 256, 5}, {3, -2, 0}}) {
    COMBAT::SetCombatLevelCursor(stored);
    CBM::Combat::UnlockedLevel().SetiValue(unlocked);
    COMBAT::StartPlayingCurrentLevel();
    EXPECT_EQ(COMBAT::CombatLevelCursor(), bounded) << stored << " with " << unlocked << " unlocked";
  }
}

TEST_F(CombatProgressTest, OnlyTheNewestLevelUnlocksAnotherAndMovesTheChooserOn) {
  // Completing level 1 with 3 unlocked changes nothing. Completing 3, the newest, unlocks 4 and
  // moves the cursor there.
  for (const auto& [completed, unlocked, cursor] : {std::tuple{1, 3, 1}, {3, 4, 4}}) {
    CBM::Combat::UnlockedLevel().SetiValue(3);
    COMBAT::SetCombatLevelCursor(completed);
    COMBAT::CombatLevelHasBeenCompleted();
    RunFrames(5);
    Drive("tap Escape");
    Drive("until text CHOOSE LEVEL");
    EXPECT_EQ(COMBAT::UnlockedLevel(), unlocked);
    EXPECT_EQ(COMBAT::CombatLevelCursor(), cursor);
  }
}

TEST_F(CombatProgressTest, TheFirstVisitSkipsTheChooserOnceAndTheBackKeyLeadsOut) {
  // With nothing unlocked the level starts without a key press.
  OpenChooser(0);
  AwaitShip();
  EXPECT_EQ(SETTINGS::SkyhookDifficulty(), SkyhookDifficultyType::EXPERT);
  EXPECT_EQ(SETTINGS::ShipType(), STATE::SHIPTYPE::ASTEROIDS);

  Drive("tap Escape");
  EXPECT_TRUE(Clock::IsPaused());
  Drive("tap Q");
  // Still nothing is unlocked, yet this time the chooser stays open, since the skip happens once.
  EXPECT_EQ(StartedLevel(), -1);
  EXPECT_TRUE(Shows("CHOOSE LEVEL"));
  Drive("tap Escape");
  EXPECT_TRUE(Scenes::IsOpen("mainmenu3"));
}

TEST_F(CombatProgressTest, KeysAndTapsChooseAmongTheUnlockedLevels) {
  OpenChooser(2);
  // The last press tries to go beyond level 2, the highest unlocked, and stays there.
  for (const auto& [key, cursor] : {std::pair{"UpArrow", 0}, {"DownArrow", 1}, {"DownArrow", 2}, {"DownArrow", 2}}) {
    Drive(fmt::format("tap {}", key));
    EXPECT_EQ(COMBAT::CombatLevelCursor(), cursor);
  }
  // Head Office is tapped twice but is locked, and no open row gets two taps in succession. The
  // pause then keeps the next tap on Hostile from pairing with the one before it.
  for (const char* row : {"Head Office", "Head Office", "Hostile", "Bombing", "Hostile"})
    Drive(fmt::format("press {}", row));
  RunSeconds(0.6f);
  Drive("press Hostile");
  EXPECT_EQ(StartedLevel(), -1) << "no two quick taps were on one open row";
  Drive("press Hostile");
  EXPECT_EQ(StartedLevel(), 1);
}

TEST_F(CombatProgressTest, UnlockAllOpensEveryLevelAndThePreview) {
  // One level is unlocked and the preview switch is not touched, so this setting alone has to open
  // row 6.
  ProductConfiguration::SetEnableEverything(true);
  OpenChooser(1);
  Drive("press Open Plan");
  Drive("press PLAY!");
  EXPECT_EQ(StartedLevel(), 6);
}

TEST_F(CombatProgressTest, WithNoLevelTheOverlaySaysSoAndTheBackKeyLeaves) {
  // Replaces every level file by a preview, which leaves the list empty while previews are off.
  for (const std::string& file : Resources::Files("CombatLevels")) {
    AddData(file, "{type: CombatSceneInformationBlob, IsPreview: true}");
  }
  OpenChooser(3);
  EXPECT_TRUE(Shows("There are no combat levels."));
  Drive("tap Escape");
  EXPECT_TRUE(Scenes::IsOpen("mainmenu3"));
}

TEST_F(CombatProgressTest, ThePlayingSceneNeedsALevelHandedToIt) {
  Play(1);
  // The cursor still points at level 1, but that is not enough: loaded directly, the scene must go
  // back to the chooser.
  Drive("load combat_playing");
  EXPECT_EQ(Drive("until text CHOOSE LEVEL"), "true");
}

TEST_F(CombatProgressTest, EachLevelStartsWithItsOwnTankAndGunsAndAStoppedClock) {
  // Level 5 goes first so that its three bullets and its tank would show up in level 0 if they
  // were carried over.
  Play(5);
  EXPECT_EQ(CBM::Combat::Gunbase1BulletCount().iValue(), 3);
  const float lastTank = Fuel();
  Play(0);
  EXPECT_EQ(CBM::Combat::Gunbase1BulletCount().iValue(), 1);
  EXPECT_NE(Fuel(), lastTank);

  // The clock stays at 0 until the first input, however long the player waits.
  RunSeconds(1);
  EXPECT_EQ(STATE::MissionElapsedTime, 0);
  Drive("tap Space");
  RunSeconds(1);
  EXPECT_NEAR(STATE::MissionElapsedTime, 1, 0.05f);
}

TEST_F(CombatProgressTest, TheReportWaitsASecondAndThenRetriesOrGoesOn) {
  struct Case {
    int completed;
    const char* input;
    int started;
  };
  for (const auto [completed, input, started] : {Case{1, "tap R", 1},
                                                 {1, "tap Return", 2},
                                                 {1, "press (R)ETRY", 1},
                                                 {1, "press NEXT", 2},
                                                 {5, "press RETRY", 5}}) {
    OpenReport(completed);
    // Return comes before the first second is over and must be ignored. The frames run by
    // `StartedLevel` count towards that second too.
    RunSeconds(0.7f);
    Drive("tap Return");
    EXPECT_EQ(StartedLevel(), -1);
    RunSeconds(0.3f);
    // After level 5, the last one, there is no next level, so the closing message appears and only
    // a retry is tried.
    EXPECT_EQ(Shows("All combat missions"), completed == 5);
    Drive(input);
    EXPECT_EQ(StartedLevel(), started) << input;
  }
}

TEST_F(CombatProgressTest, OnTelevisionEveryMoveTogglesTheReportsChoice) {
  Launch("--flavour tv");
  using Moves = std::vector<const char*>;
  // NEXT is chosen at first. One move in any direction switches to the retry, and two moves lead
  // back to NEXT, which starts level 2.
  for (const auto& [moves, started] : {std::pair{Moves{}, 2}, {Moves{"dpright"}, 1}, {Moves{"dpup", "dpleft"}, 2}}) {
    OpenReport(1);
    RunSeconds(1.1f);
    for (const char* move : moves) Pad(move);
    Pad("a");
    EXPECT_EQ(StartedLevel(), started);
  }
}

}  // namespace
}  // namespace skyhook
