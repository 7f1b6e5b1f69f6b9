/*
 * Loads each scene in the test scenes folder in turn, runs it for ten seconds and expects no
 * errors or warnings. Apart from one scene, it then checks the active name and the way back to the
 * main menu.
 */
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "framework/scenes/scene_names.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using EveryTestSceneTest = GameTest;

TEST_F(EveryTestSceneTest, RunsForTenSecondsAndCanBeLeft) {
  const std::vector<std::string> files = Resources::Files("Scenes/testscenes");
  // With an empty list the loop would pass without testing a scene.
  ASSERT_THAT(files, testing::Not(testing::IsEmpty()));
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // The file names carry two extensions, and each `stem` takes off one.
    const std::string scene = std::filesystem::path(file).stem().stem();
    Drive("load " + scene);
    RunSeconds(10);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    if (scene == "ztestonly_combat_mode_level_editing") continue;

    EXPECT_EQ(Scenes::ActiveName(), scene);
    Drive("tap Escape");
    Drive("tap Q");
    EXPECT_EQ(Scenes::ActiveName(), mainmenu::s_Mainmenu2018);
  }
}

}  // namespace

}  // namespace skyhook
