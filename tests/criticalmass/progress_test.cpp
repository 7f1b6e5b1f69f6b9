/*
 * Follows the stored progress record from a level's result to the stars, locks and cursors that
 * come of it. Some tests report results straight to the tracker, where the scores held in memory
 * and the text in the preferences must agree. Others launch the game, let the rocket pilot win a
 * level, quit, and read the chooser from a separate run on the same profile, so that nothing but
 * what was stored can show.
 */
#include "criticalmass/cm_progress_fixture.h"
#include "criticalmass/open_level.h"
#include "engine/preferences/preferences.h"
#include "framework/product/product_configuration.h"
#include "frontend/options/resetall.h"
#include "support/pilots/rocket_pilot.h"
#include "support/programs.h"

namespace skyhook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The whole record is one JSON text under this key; a text that cannot be read moves to the same
// key with "-damaged" added.
constexpr std::string_view kKey = "CMProgressTrackerData-201900527";

class CMProgressTest : public CMProgressFixture {
 protected:
  /// What the chooser shows in another run of the game, after `commands`.
  std::string ChooserAfterRestart(const std::string& commands) {
    // Each line is one driver command, so `commands` has to be empty or end with a newline.
    // "texts" comes last, which makes its answer the last one.
    const ProgramRun run = RunDriver("--profile " + Profile().string(),
                                     "until scene skyhook_introduction\nload criticalmass_gamemenu\n"
                                     "until text CHOOSE LEVEL\n" +
                                         commands + "texts\n");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    return run.answers.empty() ? "" : run.answers.back();
  }
};

TEST_F(CMProgressTest, ScoresAreReadAndWrittenInTheStoredForm) {
  // The stored entry leaves out several fields. They are filled in when it is read, and written in
  // full at the next report.
  Preferences::SetString(kKey, R"({"CREATE-CM-World#2-Sine Valley":{"Attempts":4,"Completed":true,"BestTime":10.25}})");
  const CMLevelChoice valley{CMLevelType::CREATE, {"sin"}, "Sine Valley"};
  EXPECT_EQ(valley.score(2).ToString(), "[CMLevelScore:Comp=True:Best=10.25s]");

  // 12 s is slower than the stored 10.25, so LastTime changes and BestTime stays. The 4 attempts
  // are kept, and Completions counts from 0 to 1.
  valley.ReportCompletion1(2, 12, false, true);
  EXPECT_EQ(Preferences::GetString(kKey),
            R"({"CREATE-CM-World#2-Sine Valley":{"Completed":true,"NoBumpPlayer":false,"NoBumpPayload":true,)"
            R"("LastTime":12.0,"BestTime":10.25,"Attempts":4,"Completions":1}})");
}

TEST_F(CMProgressTest, ADamagedRecordIsKeptAside) {
  // The JSON breaks off inside a field's name, so nothing can be read from it. The text must
  // survive under the other key before a new record takes its place.
  Preferences::SetString(kKey, R"({"SCENE-CM-World#0-FTUE1":{"Comp)");
  CMGlobals::ReportDebugInfo();
  EXPECT_EQ(Preferences::GetString("CMProgressTrackerData-201900527-damaged"), R"({"SCENE-CM-World#0-FTUE1":{"Comp)");
  EXPECT_THAT(Preferences::GetString(kKey), HasSubstr("Tutorial: Basic Flight"));
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("-damaged")));
}

TEST_F(CMProgressTest, StarsCountWhicheverWorldIsChosen) {
  // Completion earns one star and each of the two awards another: 2 here and 1 for Submarine,
  // which makes 3 in all.
  LevelNamed("L2 Flat", 1).ReportCompletion1(1, 20, true, false);
  LevelNamed("Submarine", 0).ReportCompletion1(0, 20, false, false);
  for (int world = 0; world < CMGlobals::MaxWorlds; ++world) {
    CMGlobals::SetWorldCursor(world);
    ASSERT_TRUE(CMProgressTracker::IsLevelCompleted(0)) << "the tutorial's row, which earns nothing by that";
    EXPECT_EQ(CMProgressTracker::CountWorldStars(1), 2);
    EXPECT_EQ(CMProgressTracker::CountAllStars(), 3);
  }
}

TEST_F(CMProgressTest, RequirementsAddUpAndHoldForTheRun) {
  CMGlobals::SetWorldCursor(3);
  std::vector<int> required;
  // Runs one step past both ends: -1 needs nothing, like world 0, and 5 needs the same 278 as
  // world 4.
  for (int world = -1; world <= CMGlobals::MaxWorlds; ++world) {
    required.push_back(CMProgressTracker::GetStarsRequiredForEachWorld(world));
    // The switch adds hidden levels to the lists. It is turned on after the first query, and the
    // later sums must still come out as without it.
    ProductConfiguration::SetEnableEverything(true);
  }
  // The second and the third world have 30 levels, and the others 29.
  EXPECT_THAT(required, ElementsAre(0, 0, 63, 130, 200, 278, 278));
  EXPECT_EQ(CMGlobals::WorldCursor(), 3);
}

TEST_F(CMProgressTest, ResettingAllForgetsWhatIsHeldToo) {
  // Puts scores into memory as well as into the preferences; if the reset cleared just the text,
  // the stars would still be counted.
  Master(0);
  CMGlobals::SetWorldCursor(1);
  resetall::DoResetAll();
  EXPECT_EQ(Preferences::GetString(kKey), "{}");
  EXPECT_EQ(CMProgressTracker::CountAllStars(), 0);
  EXPECT_EQ(CMGlobals::WorldCursor(), 0);
}

TEST_F(CMProgressTest, AFirstLaunchTeachesFlyingAndLeadsOnToSineValley) {
  Launch("--scene zeroscene");
  RunUntil(CMGlobals::IsEntireGameReadyToPlay);
  EXPECT_THAT(TakeMessages(), Contains(HasSubstr("World 1 requires 63 stars")));
  EXPECT_TRUE(Scenes::IsOpen("cmlevel_ftue1"));

  ASSERT_TRUE(RocketPilotWins(*this));
  EXPECT_GT(CMProgressTracker::LevelScores().at("SCENE-CM-World#0-FTUE1").BestTime, 0);
  // The doubled backslash gives the driver a backslash and an n, because a real newline separates
  // commands.
  Drive("until text NEXT\\nLEVEL");
  Drive("tap Return");
  EXPECT_EQ(LevelInPlay(), "Sine Valley");
}

TEST_F(CMProgressTest, StarsLocksAndCursorsHoldAcrossARestart) {
  Launch("--scene zeroscene");
  RunUntil(CMGlobals::IsEntireGameReadyToPlay);
  OpenLevel(*this, LevelNamed("Sine Valley", 0), 0);
  ASSERT_TRUE(RocketPilotWins(*this));
  const std::string stars = fmt::format("Total: {}", CMProgressTracker::CountAllStars());
  // Guards the later comparison, which a run that had lost its scores would otherwise pass with
  // "Total: 0".
  ASSERT_NE(stars, "Total: 0");
  Quit();

  const std::string down = "tap DownArrow\n";
  const std::string accept = "tap Return\nframes 30\n";
  EXPECT_THAT(ChooserAfterRestart(""), HasSubstr(stars));
  EXPECT_THAT(ChooserAfterRestart(down + down + accept), HasSubstr("Prepare to play!"));
  EXPECT_THAT(ChooserAfterRestart(down + down + down + accept), HasSubstr("LEVEL LOCKED"));
  EXPECT_THAT(ChooserAfterRestart("tap RightArrow\n"), HasSubstr("WORLD LOCKED"));

  Launch();
  Master(0, 21);
  Quit();
  // No key is tapped this time, so the chooser has to open on the second world by itself.
  const std::string secondWorld = ChooserAfterRestart("");
  EXPECT_THAT(secondWorld, HasSubstr("NORMAL"));
  EXPECT_THAT(secondWorld, Not(HasSubstr("WORLD LOCKED")));
}

}  // namespace
}  // namespace skyhook
