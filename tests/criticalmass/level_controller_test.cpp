/*
 * Opens levels from scene text, from scene files and under missing names, and checks what comes of
 * them: which spot gets which role, which colliders bounce, which complaint is shown and how one
 * leaves. The level goes in through Open() or OpenLevel(), after which a test looks up the parts
 * by name or by role. The last three tests open a plain scene and run the chunk maker and the
 * bobbing scenery on their own.
 */
#include <set>

#include "criticalmass/cm_fixture.h"
#include "criticalmass/pieces/cw_maker1.h"
#include "engine/physics/collider.h"
#include "framework/scenes/escape.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using CMLevelControllerTest = CMAttemptTest;

TEST_F(CMLevelControllerTest, OpenSpotsTakeOneRoleEachInEveryRotation) {
  std::set<float> startsSeen;
  for (int attempt = 0; attempt < 20; ++attempt) {
    Open("{name: spg}, {name: spg, position: [10, 0, 0]}, {name: spg, position: [20, 0, 0]}");
    // The start lands at 0, 10 or 20, and the other roles follow in turn: with the start at 20,
    // the payload is due at 30, which wraps to 0, and the goal at 40, which wraps to 10.
    const float start = CMGlobals::cmlc->starts.at(0).x;
    EXPECT_EQ(Payload().Object().Position().x, Repeat(start + 10, 30));
    EXPECT_EQ(Goal().Object().Position().x, Repeat(start + 20, 30));
    startsSeen.insert(start);
  }
  EXPECT_EQ(startsSeen.size(), 3);
}

TEST_F(CMLevelControllerTest, OnlyTheChildrenOfGeometryBounce) {
  Open(fmt::format("{}, {}", kOpenSky, R"({name: geometry, position: [0, -9, 0], children: [{name: Bare},
      {name: Wall, components: [BoxCollider], children: [{name: Ledge, components: [BoxCollider]}]}]})"));
  EXPECT_GT(FindObject("Wall")->RequireComponent<Collider>().GetMaterial().bounciness, 0);
  // Ledge hangs below Wall, not directly below geometry, and so keeps a bounciness of 0.
  EXPECT_EQ(FindObject("Ledge")->RequireComponent<Collider>().GetMaterial().bounciness, 0);
}

TEST_F(CMLevelControllerTest, ASceneLevelIsGatheredFromAllItsScenesAfterItsPreCall) {
  AddData("Scenes/land.scene.yaml", "- {name: Group, position: [5, 0, 0], children: [{name: start}]}");
  AddData("Scenes/logic.scene.yaml", "[{name: payload}, {name: goal, position: [0, 9, 0]}, {name: SuppressStarfield}]");
  int preCalls = 0;
  OpenLevel(*this, {CMLevelType::SCENE, {"land", "logic"}, "Two scenes", [&] { ++preCalls; }}, 0);
  EXPECT_EQ(preCalls, 1);
  // The start has no position of its own, so the 5 comes from its Group.
  EXPECT_THAT(Rocket().Object().Position(), IsNear({5, 0, 0}));
  EXPECT_THAT(Goal().Object().Position(), IsNear({0, 9, 0}));
  EXPECT_EQ(FindObject("starfield"), nullptr);
}

TEST_F(CMLevelControllerTest, ALevelThatLacksAPartSaysWhich) {
  for (const auto& [objects, complaint] : {
           // Each row spoils one part: a start nested one object too deep, a Payload whose capital
           // keeps it from being found, and a goal left out.
           std::pair("{children: [{name: start}]}, {name: payload}, {name: goal}", "No starts found"),
           {"{name: start}, {name: Payload}, {name: goal}", "No payloads found"},
           {"{name: start}, {name: payload}", "No goals found"},
       }) {
    Open(objects);
    EXPECT_TRUE(Shows(complaint)) << complaint;
    EXPECT_FALSE(FindComponent<Escape>()->NeedConfirmation);
  }
}

TEST_F(CMLevelControllerTest, ALevelThatIsNotThereFailsToLoadAndOnePressLeaves) {
  for (const CMLevelType type : {CMLevelType::TEMPLATE, CMLevelType::SHEDIT, CMLevelType::SCENE}) {
    OpenLevel(*this, {type, {"nowhere"}, "Nowhere"}, 0);
    EXPECT_TRUE(Shows("Level failed to load."));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere")));
  }
  Drive("tap Escape");
  Drive("until scene criticalmass_chooselevel");
}

TEST_F(CMLevelControllerTest, WithoutAChoiceThePlayingSceneLeadsToTheMenus) {
  Drive("load criticalmass_playing");
  Drive("until scene criticalmass_chooselevel");
}

TEST_F(CMLevelControllerTest, ChunksAreStitchedEndToEndInThePlane) {
  OpenScene(R"(
- name: Workshop
  components: [CWMaker1: {StartsRoot: ./Starts, MiddlesRoot: ./Middles, GoalsRoot: ./Goals}]
  children:
    - {name: Starts, children: [{name: First, position: [7, 7, 7], children: [{name: RIGHT, position: [1, 0, 0]}]}]}
    - name: Middles
      children:
        - {children: [{name: LEFT, position: [-10, 0, 0]}, {name: RIGHT, position: [0, 1, 0]}]}
        - {children: [{name: LEFT}, {children: [{name: RIGHT, active: false, position: [100, 2, 5]}]}]}
        - {position: [0, 50, 0], children: [{name: LEFT}, {name: RIGHT, position: [1000, 4, 0]}]}
    - {name: Goals, children: [{name: Last, children: [{name: LEFT, position: [-2, 0, 0]}]}]}
)");
  EXPECT_EQ(FindObject("TheLevel")->ChildCount(), 5);
  // Along x, 1 + 10 + 100 + 1000 + 2 is 1113, and along y, 1 + 2 + 4 is 7, in whatever order the
  // middles come. The chunks' own positions, such as 7 or 50, and the marker's depth of 5 must not
  // show up in the sum.
  EXPECT_THAT(FindObject("Last")->Position(), IsNear({1113, 7, 0}));
  EXPECT_EQ(FindObject("Workshop"), nullptr);
}

TEST_F(CMLevelControllerTest, StitchingStopsAtAnEmptyGroup) {
  OpenScene(R"(
- name: Workshop
  components: [CWMaker1: {StartsRoot: ./Starts, MiddlesRoot: ./Middles, GoalsRoot: ./Starts}]
  children: [{name: Starts, children: [{name: RIGHT}]}, {name: Middles}]
)");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no children in GOC object named CreateFromChildren() of Middles")));
  EXPECT_NE(FindComponent<CWMaker1>(), nullptr);
}

TEST_F(CMLevelControllerTest, SceneryBobsAboutItsParent) {
  OpenScene(R"(
- position: [5, 0, 0]
  children:
    - name: Buoy
      position: [9, 9, 9]
      components: [CMLS_BounceObject: {direction: [0, 4, 0], curve: [[0, 0], [0.5, 1], [1, 0]]}]
)");
  RunFrames(44);
  // The curve's peak of 1 times the 4 of the direction gives the height. The Buoy's own 9s are
  // dropped, or x would be 14.
  EXPECT_THAT(FindObject("Buoy")->Position(), IsNear({5, 4, 0}, 0.01f));
}

}  // namespace
}  // namespace skyhook
