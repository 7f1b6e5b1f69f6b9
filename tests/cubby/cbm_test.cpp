/*
 * Checks the registry that holds the game's cells by name: that the accessors match it, which
 * cells are saved, what clearing and resetting leave alone, and how a missing cell is reported.
 * Restarts are tried in two ways, by separate driver runs that share a profile and by launching
 * again within the test. The cells outlive a change of scene, which is why a second registry must
 * give way to the first.
 */
#include "cubby/cbm.h"

#include "engine/base/strings.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"
#include "support/programs.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using RegistryTest = GameTest;

TEST_F(RegistryTest, EveryAccessorNamesItsCellInTheCollection) {
  std::vector<std::string> path;
  const auto check = [&](const std::string& accessor, const std::string& fullName) {
    EXPECT_EQ(fullName, path.empty() ? accessor : Join(path, "/") + "/" + accessor);
    EXPECT_NE(CBM::I().Get(fullName), nullptr);
  };
// The included list is expanded with these macros, so they have to be defined before it. A group
// adds its name to the path until its end: UnlockedLevel inside Combat must be declared as
// "Combat/UnlockedLevel".
#define CUBBY(accessor, fullName) check(#accessor, fullName);
#define CUBBY_GROUP(name) path.push_back(#name);
#define CUBBY_GROUP_END path.pop_back();
#include "cubby/accessors.inc"
}

TEST_F(RegistryTest, OnlySavedCellsSurviveARestart) {
  // The test's own game closes first, so that the two driver runs have the profile to themselves.
  Quit();
  const std::string options = "--profile " + Profile().string();
  RunDriver(options, "set Combat/UnlockedLevel 3\nset ImmediateRestart 1\nset Lander2D/ControlType\n");
  const ProgramRun run =
      RunDriver(options, "cell Combat/UnlockedLevel\ncell ImmediateRestart\ncell Lander2D/ControlType\ncell Nothing\n");
  // An empty cell answers with empty quotes, while a name without a cell answers null.
  EXPECT_THAT(run.answers, ElementsAre("\"3\"", "\"0\"", "\"\"", "null"));
  EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(RegistryTest, SavedCellsAreStoredWithinTheFrameAndCanBeResetForGood) {
  CBM::Combat::UnlockedLevel().SetiValue(4);
  CBM::Debug1().SetValue("kept");
  RunFrames(1);
  EXPECT_EQ(Preferences::GetString("DataBag_Combat/UnlockedLevel"), "4");
  EXPECT_FALSE(Preferences::HasKey("DataBag_Debug1"));

  // Deleting the preferences leaves the 4 in memory, so the saved cells are reset too. Debug1 is
  // not a saved cell and keeps its text.
  Preferences::DeleteAll();
  CBM::I().ResetSavedCells();
  EXPECT_EQ(CBM::Debug1().Value(), "kept");
  Launch();
  EXPECT_EQ(CBM::Combat::UnlockedLevel().iValue(), 0);
}

TEST_F(RegistryTest, ClearingKeepsTheListenersWhetherOrNotItCallsThem) {
  std::string heard;
  CBM::Debug1().SetValue("x");
  CBM::Debug1().OnChanged.Connect([&](Cubby&) { heard += 'a'; });
  CBM::Debug1().OnChangedOnceOnly.Connect([&](Cubby&) { heard += 'o'; });
  CBM::I().ClearAllToInitialValue(false);
  EXPECT_EQ(CBM::Debug1().Value() + heard, "");
  // Clearing with notification calls both listeners, and the poke after it calls both again: even
  // the once-only one is still connected.
  CBM::I().ClearAllToInitialValue(true);
  CBM::Debug1().Poke();
  EXPECT_EQ(heard, "aoao");
}

TEST_F(RegistryTest, OnlyUserIntentIsMadeOnDemand) {
  // Replaces the collection with an empty one, which takes effect at the next launch.
  AddData("AllCubbys.asset.yaml", "type: CubbyCollection");
  Launch();
  EXPECT_EQ(CBM::UserIntent().Value(), "");
  EXPECT_THROW(CBM::Debug1(), std::runtime_error);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cubby 'Debug1' does not exist")));
  EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(RegistryTest, ASecondRegistryRemovesItself) {
  CBM::Debug1().SetValue("kept");
  // The registry that was there first stays, and with it the value set before the scene opened.
  OpenScene("- components: [CBM]");
  EXPECT_EQ(FindComponents<CBM>().size(), 1u);
  EXPECT_EQ(CBM::Debug1().Value(), "kept");
}

TEST_F(RegistryTest, AnUnknownCellInAFileIsReportedWithItsLine) {
  // The binding stands on the second line of this text, the line that the error has to name.
  OpenScene("- components:\n    - CBSetValue: {targetCubby: Combat/Fool}");
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("fixture.scene.yaml:2: there is no cell \"Combat/Fool\"")));
}

TEST_F(RegistryTest, PhonesAreConfiguredForTouch) {
  for (const auto& [platform, touch] : {std::pair{"Android", true}, {"iOS", true}, {"Linux", false}}) {
    Launch(fmt::format("--platform {}", platform));
    CBMConfigure::Configure();
    EXPECT_EQ(CBM::Config::IsTouch().bValue(), touch);
    EXPECT_EQ(CBM::Config::IsKeys().bValue(), !touch);
  }
}

}  // namespace
}  // namespace skyhook
