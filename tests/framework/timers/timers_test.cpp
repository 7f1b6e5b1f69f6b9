/*
 * Checks the helpers that act over time: delayed calls, limited lifetimes, polling, tweens and
 * group switching, together with collections that hand out their entries. Time-based tests stop or
 * run the clock and look just before and just after a moment is due. Refs serve as the sign that a
 * helper or its object has removed itself.
 */
#include "framework/timers/timers.h"

#include <set>

#include "engine/scene/scenes.h"
#include "framework/timers/scene_object_collection.h"
#include "framework/timers/tween_position_and_scale_and_destroy.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using TimersTest = GameTest;

TEST_F(TimersTest, DelaysStandStillInAPauseButPollingGoesOn) {
  Clock::SetTimeScale(0);
  int calls = 0;
  int polls = 0;
  int finishes = 0;
  const Ref<CallAfterDelay> call = CallAfterDelay::Create(1, [&] { ++calls; });
  const Ref<TTL> mortal = TTL::Attach(SceneObject::Create("Mortal"), 1);
  CallUntilTrue::Create([&] { return ++polls == 5; }, [&] { ++finishes; });
  // Two seconds pass with the clock stopped: the one-second delays do not advance, while polling
  // ends at its fifth try and finishes once.
  RunSeconds(2);
  EXPECT_EQ(polls, 5);
  EXPECT_EQ(finishes, 1);

  Clock::SetTimeScale(1);
  RunSeconds(0.9f);
  EXPECT_TRUE(call && mortal && calls == 0);
  RunSeconds(0.2f);
  EXPECT_TRUE(!call && !mortal && calls == 1);
}

TEST_F(TimersTest, ASceneLoadEndsAPendingCall) {
  // A zero delay is still pending when the scene is replaced, and the callback fails the test if
  // it ever runs.
  CallAfterDelay::Create(0, [] { ADD_FAILURE(); });
  OpenScene("[]");
  RunFrames(3);
}

TEST_F(TimersTest, ATweenChasesItsTargetTheShortWayRoundAndEndsWithIt) {
  const Ref<SceneObject> mover = SceneObject::Create("Mover");
  SceneObject& target = SceneObject::Create("Target");
  TweenPositionAndScaleAndDestroy::Attach(*mover, target, {0, 2, 0}, Vec3(3), 350, 10, 1);
  RunFrames();
  // Moved after the tween began, so the mover must follow the live position. Halfway to (10, 2, 0)
  // is (5, 1, 0), scale goes from 1 to 2 on its way to 3, and 350 to 10 degrees passes through 0,
  // not 180.
  target.SetPosition({10, 0, 0});
  RunSeconds(0.5f);
  EXPECT_THAT(mover->Position(), IsNear({5, 1, 0}));
  EXPECT_THAT(mover->LocalScale(), IsNear(Vec3(2)));
  EXPECT_THAT(mover->Forward(), IsNear(kForward));
  Destroy(target);
  RunFrames(2);
  EXPECT_FALSE(mover);
}

TEST_F(TimersTest, ASimpleTimerSwapsItsGroupsAndCanStartOver) {
  // Both groups start out opposite to what the timer needs, so enabling it must set them first.
  // The null entry must be skipped.
  OpenScene(R"(
- name: Timer
  components:
    - SimpleTimer: {ToEnable: [/After, null], ToDisable: [/Before], TriggerFalseWhenEnabled: true}
- {name: Before, active: false}
- {name: After}
)");
  // Kept as a reference because the timer deactivates itself, and the lookup by name passes over
  // inactive objects.
  SceneObject& timer = *FindObject("Timer");
  for (int round = 0; round < 2; ++round) {
    RunSeconds(1.9f);
    EXPECT_TRUE(FindObject("Before") && !FindObject("After"));
    RunSeconds(0.2f);
    EXPECT_TRUE(!FindObject("Before") && FindObject("After") && !timer.IsActive());
    timer.SetActive(true);
  }
}

using SceneObjectCollectionTest = GameTest;

TEST_F(SceneObjectCollectionTest, EveryPassHandsOutEachEntryOnce) {
  OpenScene("- {name: Deck, children: [{name: A}, {name: B}, {name: C}]}");
  const auto collection = SceneObjectCollection::CreateFromChildren(*FindObject("Deck"));
  std::set<std::string> orders;
  for (int pass = 0; pass < 60; ++pass) {
    std::string order;
    // A repeat within a pass would give an order such as AAB, which is not among the six expected.
    for (int i = 0; i < 3; ++i) order += collection->PickNextShuffled()->Name();
    orders.insert(order);
  }
  EXPECT_THAT(orders, testing::ElementsAre("ABC", "ACB", "BAC", "BCA", "CAB", "CBA"));

  collection->PickNextShuffled();
  // Emptied in the middle of a pass; the two entries not yet handed out must not come back.
  collection->SceneObjects.clear();
  EXPECT_EQ(collection->PickNextShuffled(), nullptr);
  EXPECT_EQ(collection->PickRandom(), nullptr);
}

TEST_F(SceneObjectCollectionTest, TemplatesAreCopiedWhereTheyStand) {
  AddData("Rock.object.yaml", "position: [1, 2, 3]");
  AddData("Rocks.asset.yaml", "{type: SceneObjectCollection, SceneObjects: [Rock, Rock]}");
  SceneObject& parent = SceneObject::Create("Parent");
  parent.SetPosition({50, 0, 0});
  Resources::Load<SceneObjectCollection>("Rocks")->MakeAll(parent);
  ASSERT_EQ(parent.ChildCount(), 2);
  // The copy keeps the template's world position although its parent stands at x 50.
  EXPECT_THAT(parent.Child(1).Position(), IsNear({1, 2, 3}));
}

}  // namespace
}  // namespace skyhook
