/*
 * Checks the world cursor, the level cursor, the list of levels and the scores against each other,
 * up to the main button's label and the step into the next world. The list depends on the world
 * cursor and on the unlock switch, so a row number means something only once the world is set.
 * Results go to the tracker under both level and world, and are read back through scores, stars
 * and the stored preference.
 */
#include "criticalmass/progress/cm_progress_tracker.h"
#include "criticalmass/worlds/cm_globals.h"
#include "cubby/cbm.h"
#include "framework/product/product_configuration.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class CMWorldsTest : public GameTest {
 protected:
  static std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (const CMLevelChoice& level : CMLevelChoice::AllLevels()) names.push_back(level.humanName);
    return names;
  }

  // The world has to be set first, because the number of levels is counted for the world the
  // cursor stands on.
  static void StandOnLastRow(int world) {
    CMGlobals::SetWorldCursor(world);
    CMGlobals::SetLevelCursor(CMLevelChoice::LevelCount() - 1);
  }

  // Reports 10 s with both awards, in the world the cursor stands on.
  static void CompleteRow(int row) {
    CMLevelChoice::GetLevel(row)->ReportCompletion1(CMGlobals::WorldCursor(), 10, true, true);
  }
};

TEST_F(CMWorldsTest, TheWorldCursorAlwaysNamesAWorld) {
  // Writes the cell directly, past the setter, so the value has to be limited when it is read: -3
  // reads as the first world and 9 as the last.
  CBM::CM::LevelWorldCursor().SetiValue(-3);
  EXPECT_EQ(CMGlobals::WorldDescription(true), "Altair\n\nEASY!\n\n");
  CBM::CM::LevelWorldCursor().SetiValue(9);
  EXPECT_EQ(CMGlobals::WorldDescription(false), "Eridani\n\n???   ");
  // The setter limits what it stores, so 7 becomes 4 in the cell itself.
  CMGlobals::SetWorldCursor(7);
  EXPECT_EQ(CBM::CM::LevelWorldCursor().iValue(), 4);
}

TEST_F(CMWorldsTest, TheListFollowsTheWorldAndTheUnlockSwitch) {
  // A level file that gives no title is listed under its file name.
  AddData("CM/Levels/zz_plain.object.yaml", "children: []");
  const std::vector<std::string> hidden{"Grid Cavern 1", "BMLevel1", "BMLevel2", "Throttle Tutorial"};

  const std::vector<std::string> names = ListedNames();
  EXPECT_EQ(names[0], "Tutorial: Basic Flight");
  EXPECT_EQ(names[1], "Sine Valley");
  EXPECT_EQ(*std::next(std::ranges::find(names, "zz_plain")), "Submarine");
  EXPECT_EQ(names.back(), "Tubular 1-1");
  EXPECT_THAT(names, Not(Contains(testing::AnyOfArray(hidden))));
  EXPECT_THAT(names, Not(Contains("L2 Flat")));
  // A row before the first or after the last gives null rather than a neighbouring level.
  EXPECT_EQ(CMLevelChoice::GetLevel(-1), nullptr);
  EXPECT_EQ(CMLevelChoice::GetLevel(CMLevelChoice::LevelCount()), nullptr);

  CMGlobals::SetWorldCursor(1);
  EXPECT_THAT(ListedNames(), Contains("L2 Flat"));
  ProductConfiguration::SetEnableEverything(true);
  EXPECT_THAT(ListedNames(), IsSupersetOf(hidden));
}

TEST_F(CMWorldsTest, EachGatheringCompletesTheTutorialEverywhereWithoutAStar) {
  const CMLevelChoice tutorial = *CMLevelChoice::GetLevel(0);
  CMGlobals::SetWorldCursor(0);
  CMLevelChoice::AllLevels();
  CMLevelChoice::AllLevels();
  // Scores are kept for each world apart. World 3 has counted both gatherings although the cursor
  // stood on world 0.
  EXPECT_EQ(tutorial.score(3).Completions, 2);
  EXPECT_EQ(CMProgressTracker::CountAllStars(), 0);
}

TEST_F(CMWorldsTest, CompletionsKeepTheBestTimeAndEveryAward) {
  const CMLevelChoice level = *CMLevelChoice::GetLevel(1);
  level.ReportCompletion1(2, 10, true, false);
  level.ReportCompletion1(2, 12.5f, false, true);
  // A time of 0 leaves LastTime at 12.5 and BestTime at 10. The awards of the two earlier runs add
  // up with the completion to 3 stars, though no single run earned both.
  const CMLevelScore& score = level.ReportCompletion1(2, 0, false, false);
  EXPECT_EQ(score.LastTime, 12.5f);
  EXPECT_EQ(score.BestTime, 10);
  EXPECT_EQ(score.GetStarCount(), 3);
  EXPECT_EQ(level.ReportCompletion1(2, 8, false, false).BestTime, 8);
  EXPECT_FALSE(level.score(1).Completed);
  EXPECT_THAT(Drive("pref CMProgressTrackerData-201900527"), HasSubstr("CREATE-CM-World#2-Sine Valley"));
}

TEST_F(CMWorldsTest, TheMainButtonSaysWhatItWillDo) {
  CMGlobals::SetLevelCursor(1);
  EXPECT_EQ(CMGlobals::NextLevelButtonString(), "RETRY");
  CompleteRow(1);
  EXPECT_EQ(CMGlobals::NextLevelButtonString(), "NEXT\nLEVEL");
  EXPECT_TRUE(CMGlobals::NextLevelAvailable());

  // The last row offers RETRY until it is completed in that world. After that the label depends on
  // the world, and in none of the three is there a next level to go to.
  for (const auto& [world, label] : {std::pair(0, "NEXT\nWORLD!"), {1, "NEED\nMORE\nSTARS"}, {4, "ALL\nDONE!"}}) {
    StandOnLastRow(world);
    EXPECT_EQ(CMGlobals::NextLevelButtonString(), "RETRY") << world;
    CompleteRow(CMGlobals::LevelCursor());
    EXPECT_EQ(CMGlobals::NextLevelButtonString(), label);
    EXPECT_FALSE(CMGlobals::NextLevelAvailable());
  }
}

TEST_F(CMWorldsTest, AdvancingLeadsIntoTheNextWorldAndStopsAfterTheLast) {
  StandOnLastRow(1);
  EXPECT_TRUE(CMGlobals::AdvanceNextLevelIncludingWorldWrap());
  EXPECT_EQ(CMGlobals::WorldCursor(), 2);
  // The first step lands on row 0 of world 2, and this one moves on to row 1, which is Sine
  // Valley.
  EXPECT_TRUE(CMGlobals::AdvanceNextLevelIncludingWorldWrap());
  EXPECT_EQ(CMGlobals::LevelChoice->humanName, "Sine Valley");

  StandOnLastRow(4);
  EXPECT_FALSE(CMGlobals::AdvanceNextLevelIncludingWorldWrap());
  // The cursor is left one past the last row, and choosing from there gives no level.
  EXPECT_EQ(CMGlobals::LevelCursor(), CMLevelChoice::LevelCount());
  CMGlobals::SetLevelChoiceFromLevelCursor();
  EXPECT_FALSE(CMGlobals::LevelChoice);

  CMGlobals::ResetAll();
  // The driver answers with the value in quotes: the record is an empty object, not an empty text.
  EXPECT_EQ(Drive("pref CMProgressTrackerData-201900527"), R"("{}")");
  EXPECT_EQ(CMGlobals::WorldCursor(), 0);
  EXPECT_EQ(CMGlobals::LevelCursor(), 0);
}

}  // namespace
}  // namespace skyhook
