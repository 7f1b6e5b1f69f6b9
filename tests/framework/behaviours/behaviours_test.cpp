/*
 * Checks small behaviours that switch, remove, nudge or photograph objects, by opening a scene,
 * letting time pass and looking at what is left. The last test launches the game again in editor
 * mode, because the screenshot taker attaches itself only there.
 */
#include <filesystem>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "framework/behaviours/editor_screenshot_taker.h"
#include "framework/behaviours/object_switches.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using BehavioursTest = GameTest;

TEST_F(BehavioursTest, ASensorSwitchesForGoodWhenSomethingFallsThroughIt) {
  // Gone destroys itself before the ball arrives, so the sensor has to get past a dead entry in
  // its list to reach Reward.
  OpenScene(R"(
- components:
    - BoxCollider: {trigger: true}
    - TriggerSensor: {EnableThese: [/Gone, /Reward], DisableThese: [/Gate]}
- name: Reward
- {name: Gate, active: false}
- {name: Gone, components: [{FTL: {frameLimit: 0}}]}
- {name: Marker, components: [DisableOnCreation]}
- {position: [0, 3, 0], components: [Rigidbody, SphereCollider]}
)");
  EXPECT_FALSE(FindObject("Marker"));
  // The sensor begins by setting its objects to the opposite of what it will do: Reward is active
  // in the file and Gate is not, yet both are reversed here.
  EXPECT_FALSE(FindObject("Reward"));
  EXPECT_TRUE(FindObject("Gate"));
  RunSeconds(2);
  EXPECT_TRUE(FindObject("Reward"));
  EXPECT_FALSE(FindObject("Gate"));
}

TEST_F(BehavioursTest, AnObjectLivesThroughItsFrameLimit) {
  for (const int limit : {0, 2}) {
    const Ref<FTL> ftl = FTL::Attach(SceneObject::Create("Brief"), limit);
    // A limit of 0 runs no frame here and the next frame removes the object; with a limit of 2 it
    // goes in the third.
    RunFrames(limit);
    EXPECT_TRUE(ftl);
    RunFrames();
    EXPECT_FALSE(FindObject("Brief"));
  }
}

TEST_F(BehavioursTest, OnlyASleepingBodyIsNudgedAndLiftFloatsAUnitMass) {
  OpenScene(R"(
- {template: Prefabs/Cube, position: [0, -1, 0]}
- {name: Resting, template: Prefabs/Cube, components: [Rigidbody, WakeUpRigidbody]}
- {name: Floating, template: Prefabs/Cube, position: [9, 0, 0], components: [Rigidbody, WakeUpRigidbody, Lift]}
)");
  const Rigidbody& resting = FindObject("Resting")->RequireComponent<Rigidbody>();
  RunUntil([&] { return resting.IsSleeping(); }, "sleep");
  RunUntil([&] { return !resting.IsSleeping(); }, "the nudge");
  // Gives Floating time to drift, which it would if lift and weight did not cancel out or if it
  // were nudged while awake.
  RunSeconds(2);
  EXPECT_THAT(FindObject("Floating")->Position(), IsNear({9, 0, 0}, 0.01f));
}

TEST_F(BehavioursTest, ThereIsNoScreenshotTakerOutsideTheEditor) {
  EditorScreenshotTaker::PossiblyAttach("skyhook");
  EXPECT_FALSE(FindComponent<EditorScreenshotTaker>());
}

TEST_F(BehavioursTest, InTheEditorOneKeyPressStartsAPictureEverySecond) {
  Launch("--editor --size 64x48 --date 2020-01-01");
  EditorScreenshotTaker::PossiblyAttach("skyhook");
  OpenScene("[]");
  // The first taker has survived the opening of a scene, so this call must not add a second one,
  // nor change the name used in the pictures.
  EditorScreenshotTaker::PossiblyAttach("again");
  ASSERT_EQ(FindComponents<EditorScreenshotTaker>().size(), 1u);

  const TemporaryFolder folder;
  // Joining an empty name leaves a separator at the end, so the pictures land in the folder and
  // not beside it.
  FindComponent<EditorScreenshotTaker>()->prefix = folder.Path() / "";
  const auto pictures = [&] {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) names.push_back(file.path().filename());
    return names;
  };
  // Without the key no picture is taken, however long the game runs.
  RunSeconds(2);
  EXPECT_THAT(pictures(), testing::IsEmpty());

  Drive("tap BackQuote");
  Drive("tap BackQuote");
  RunSeconds(1.5f);
  EXPECT_THAT(pictures(), testing::SizeIs(3));
  EXPECT_THAT(pictures(), testing::Each(testing::MatchesRegex(R"(Screenshot-skyhook-13222[34][0-9]{12}\.png)")));
}

}  // namespace
}  // namespace skyhook
