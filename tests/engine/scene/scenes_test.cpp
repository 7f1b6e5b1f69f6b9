/*
 * Checks which scenes and objects are left after loads and unloads. The fixture supplies four
 * scenes with one named object each and opens the first. A load is only asked for by the call and
 * happens when a frame runs, so the tests make their requests, run a frame and then look.
 */
#include "engine/scene/scenes.h"

#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScenesTest : public GameTest {
 protected:
  ScenesTest() {
    for (const char* name : {"a", "b", "c", "d"}) {
      AddData(fmt::format("Scenes/test/{}.scene.yaml", name), fmt::format("- name: in {}", name));
    }
    Drive("load a");
  }
};

TEST_F(ScenesTest, ASingleLoadDropsWhatWasOpenOrAskedForBeforeIt) {
  const Ref<SceneObject> kept = SceneObject::Create("kept");
  Scenes::KeepAcrossLoads(*kept);
  const Ref<SceneObject> left = SceneObject::Create("left behind");
  Scenes::LoadAdditive("d");
  // Drops the waiting load of d but not the loads asked for after it, so a is open again at the
  // end, behind b and c.
  Scenes::Load("b");
  Scenes::LoadAdditive("c");
  Scenes::LoadAdditive("a");
  EXPECT_THAT(Scenes::OpenNames(), ElementsAre("a"));
  RunFrames();
  EXPECT_THAT(Scenes::OpenNames(), ElementsAre("b", "c", "a"));
  EXPECT_EQ(Scenes::ActiveName(), "b");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(left);
}

TEST_F(ScenesTest, ObjectsGoWithTheSceneThatWasActiveOrWithTheirParent) {
  Scenes::LoadAdditive("b");
  RunFrames();
  Scenes::SetActive("b");
  const Ref<SceneObject> inB = SceneObject::Create("made in b");
  const Ref<SceneObject> inA = SceneObject::Create("adopted by a");
  // Taking a parent from scene a moves the object out of b, and it stays in a when it is let go
  // again.
  inA->SetParent(FindObject("in a"));
  inA->SetParent(nullptr);
  Scenes::Unload("b");
  RunFrames();
  EXPECT_FALSE(inB);
  EXPECT_TRUE(inA);
  EXPECT_EQ(Scenes::ActiveName(), "a");
}

TEST_F(ScenesTest, AnUnknownOrBrokenSceneLeavesTheOpenOne) {
  AddData("Scenes/broken.scene.yaml", "- name: x\n  components: [Nothing]");
  Scenes::Load("nowhere");
  Scenes::Load("broken");
  RunFrames();
  // Each failed load logs its own error, and the broken file is named with the line of its unknown
  // component.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere"), HasSubstr("Scenes/broken.scene.yaml:2")));
  EXPECT_TRUE(FindObject("in a"));
}

}  // namespace
}  // namespace skyhook
