/*
 * Checks scene loading through its helpers, lookup of objects by name, and singletons that outlive
 * scenes. Loads take effect over the following frames, so tests run frames before they look at the
 * open names or at old objects. A Ref kept from before a load turns false once its object is
 * destroyed, which is how the tests tell a reload from a scene left alone.
 */
#include "framework/overlays/sliding_message.h"
#include "framework/product/configure.h"
#include "framework/scenes/scene_helper.h"
#include "framework/scenes/state.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SceneSwitchingTest : public GameTest {
 protected:
  SceneSwitchingTest() {
    AddData("Scenes/layer.scene.yaml", "- name: Layer");
    AddData("Scenes/other.scene.yaml", "- name: Other");
    OpenScene("- name: First");
  }
};

TEST_F(SceneSwitchingTest, WithoutANameTheActiveSceneIsLoadedAnewAndToastsGo) {
  const Ref<SceneObject> before = FindObject("First");
  const Ref<SlidingMessage> toast = SlidingMessage::Create("Hello");
  // The open names are the same before and after, so the two dead Refs are what proves that a real
  // reload took place.
  STATE::GotoScene(std::nullopt);
  RunFrames();
  EXPECT_THAT(Scenes::OpenNames(), ElementsAre("fixture"));
  EXPECT_FALSE(before);
  EXPECT_FALSE(toast);
}

TEST_F(SceneSwitchingTest, LayersComeAndGoWithoutTakingTheToastsOrTheActiveScene) {
  const Ref<SlidingMessage> toast = SlidingMessage::Create("Hello");
  // The second argument adds the scene on top instead of replacing what is open, and the active
  // scene stays as it was.
  SceneHelper::GotoScene("layer", true);
  RunFrames(3);
  EXPECT_THAT(Scenes::OpenNames(), ElementsAre("fixture", "layer"));
  EXPECT_EQ(Scenes::ActiveName(), "fixture");

  SceneHelper::UnloadScene("layer");
  RunFrames();
  EXPECT_THAT(Scenes::OpenNames(), ElementsAre("fixture"));
  EXPECT_TRUE(toast);
}

TEST_F(SceneSwitchingTest, ALayerIsSelectedEvenWhenItsStackBeginsWithASingleLoad) {
  // No stack has been defined yet in this test, and running it again must then change nothing.
  SceneHelper::ReExecuteSceneStack();
  SceneHelper::DefineAndExecuteSceneStack([] {
    SceneHelper::GotoScene("other");
    // The third argument asks for the layer to become active. That has to wait for the loads, so
    // the active name is still the old one right after the call.
    SceneHelper::GotoScene("layer", true, true);
  });
  EXPECT_EQ(Scenes::ActiveName(), "fixture");
  RunFrames(2);
  EXPECT_EQ(Scenes::ActiveName(), "layer");
  EXPECT_FALSE(FindObject("CallAfterDelay"));

  const Ref<SceneObject> before = FindObject("Layer");
  // The stack is run from its stored definition; the old Layer object dies and a new one becomes
  // part of the active scene.
  SceneHelper::ReExecuteSceneStack();
  RunFrames(2);
  EXPECT_FALSE(before);
  EXPECT_EQ(Scenes::ActiveName(), "layer");
}

using StateTest = GameTest;

TEST_F(StateTest, FindChildIgnoresCaseAndInactiveObjects) {
  OpenScene("- {name: Ship, children: [{name: Hidden, active: false}, {name: Legs, children: [{name: EngineL}]}]}");
  SceneObject& ship = *FindObject("Ship");
  // The search goes below direct children, as EngineL sits under Legs, and it includes the
  // starting object itself.
  EXPECT_EQ(STATE::FindChild(ship, "eNGINEl"), FindObject("EngineL"));
  EXPECT_EQ(STATE::FindChild(ship, "ship"), &ship);
  EXPECT_EQ(STATE::FindChild(ship, "Hidden"), nullptr);
}

// Empty on purpose of the test: everything checked below comes from the base template, including
// the object name built from this type.
class Lonely : public SceneSingleton<Lonely> {};

using SceneSingletonTest = GameTest;

TEST_F(SceneSingletonTest, AreMadeOnceInOneContainerThatOutlivesScenes) {
  const Ref<Lonely> first = Lonely::Instance();
  // Making a second kind of singleton before the load shows that both share one container and that
  // it survives.
  configure::Instance();
  OpenScene("[]");
  EXPECT_EQ(Lonely::Instance(), first);
  EXPECT_EQ(first->Object().Name(), "(singleton) Lonely");
  EXPECT_EQ(first->Object().Parent(), FindObject("Singleton Container"));
  EXPECT_EQ(configure::Instance()->Object().Parent(), first->Object().Parent());
}

TEST_F(SceneSingletonTest, APlacedOneIsUsedAndASecondIsAnError) {
  const Ref<Lonely> placed = SceneObject::Create("Placed").AddComponent<Lonely>();
  SceneObject::Create("Twin").AddComponent<Lonely>();
  EXPECT_EQ(Lonely::Instance(), placed);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more than 1 singleton")));
}

TEST_F(SceneSingletonTest, StaysGoneUntilTheNextRun) {
  Destroy(Lonely::Instance());
  RunFrames();
  // Asking after destruction gives an empty Ref and a single warning instead of a new instance; a
  // new launch lifts that.
  EXPECT_FALSE(Lonely::Instance());
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("'Lonely' already destroyed")));

  Launch();
  EXPECT_TRUE(Lonely::Instance());
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace skyhook
