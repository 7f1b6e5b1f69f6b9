/*
 * Checks when the hooks and routines of a component run, and when destroyed objects and the
 * references to them die. A Witness writes its hooks and routine steps into one shared journal,
 * and a test compares what Journal() hands over, which also empties it. To act in the middle of a
 * hook, a test files a plan under the note that should set it off. The journal and the plans have
 * static storage, so a note that nobody has collected stays until the next Journal() call.
 */
#include <map>

#include "engine/base/strings.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> journal;

/// What has been noted since the last call.
std::string Journal() { return Join(std::exchange(journal, {}), " "); }

/// Notes each hook as "object.hook", and then does what the test has planned for that note.
class Witness : public Component {
 public:
  // Keyed by the full note, such as "b.start", and used up by the first match.
  static inline std::map<std::string, std::function<void(Witness&)>> plans;

  Routine Count(float seconds) {
    for (;;) {
      Note("tick");
      co_await Seconds(seconds);
    }
  }

  // A failure in the inner routine comes out of the co_await, so "outer" is noted only after an
  // inner routine that ended well.
  Routine Nest(bool innerFails) {
    auto inner = Inner(innerFails);
    co_await inner;
    Note("outer");
  }

 private:
  Routine Inner(bool fails) {
    Note("inner");
    co_await NextFrame();
    if (fails) throw std::runtime_error("ouch");
  }

  void Note(const std::string& hook) {
    journal.push_back(fmt::format("{}.{}", Object().Name(), hook));
    // Taking the plan out before running it makes it fire once. It also keeps the function alive
    // while it runs, even if it files plans or causes notes of its own.
    if (auto plan = plans.extract(journal.back())) plan.mapped()(*this);
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnGui() override { Note("gui"); }
  void OnFocusChanged(bool) override { Note("focus"); }
  void OnQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class LifecycleTest : public GameTest {
 protected:
  LifecycleTest() { RegisterComponents<Witness>(); }

  static Witness& Make(const std::string& name) { return SceneObject::Create(name).AddComponent<Witness>(); }

  /// A witness that only notes its routines from here on.
  static Witness& MakeDisabled(const std::string& name) {
    Witness& witness = Make(name);
    // Switched off before its first frame, the witness gets no start or frame hooks. Its routines
    // still run, because they end with the object's activity and not with the component's enabled
    // flag.
    witness.SetEnabled(false);
    Journal();
    return witness;
  }
};

TEST_F(LifecycleTest, HooksRunInOrder) {
  RunFrames();  // the first frame is too short for a step
  Witness& witness = Make("a");
  EXPECT_EQ(Journal(), "a.create a.enable");
  witness.Run(witness.Count(0));
  RunFrames();
  // The first tick comes from Run itself, before start. With a wait of 0 the next one comes in the
  // following frame, between the frame and late hooks.
  EXPECT_EQ(Journal(), "a.tick a.start a.step a.frame a.tick a.late a.gui");
  Application::SetFocused(false);
  Quit();
  EXPECT_EQ(Journal(), "a.focus a.quit a.disable a.destroy");
}

TEST_F(LifecycleTest, ALoadedSceneRunsInFileOrderAndInactiveObjectsWait) {
  Witness::plans["b.start"] = [](Witness&) { Make("added"); };
  OpenScene(R"(
    - {name: a, components: [Witness], children: [{name: child, components: [Witness]}]}
    - {name: hidden, active: false, components: [Witness]}
    - {name: off, components: [Witness: {enabled: false}]}
    - {name: b, components: [Witness]})");
  // An inactive object gets not even create, a disabled component gets create alone, and what
  // b.start makes is itself started before the first frame hook.
  EXPECT_THAT(Journal(),
              testing::StartsWith("a.create a.enable child.create child.enable off.create b.create b.enable "
                                  "a.start child.start b.start added.create added.enable added.start a.frame"));
  FindObject("a")->FindChild("../hidden")->SetActive(true);
  FindObject("a")->SetActive(false);
  EXPECT_EQ(Journal(), "hidden.create hidden.enable a.disable child.disable");
}

TEST_F(LifecycleTest, WhatDestroysItselfGetsOnlyItsLastHooks) {
  // Marked during create, the component is never enabled, so it later gets destroy without a
  // disable before it.
  Witness::plans["early.create"] = [](Witness& self) { Destroy(self); };
  Witness::plans["late.frame"] = [](Witness& self) { Destroy(self.Object()); };
  // This runs while destruction is already under way, and the object must still be gone when the
  // same frame ends.
  Witness::plans["late.destroy"] = [](Witness&) { Destroy(*FindObject("early")); };
  const Ref<Witness> early = Make("early");
  const Ref<Witness> late = Make("late");
  EXPECT_TRUE(early);
  RunFrames();
  EXPECT_EQ(Journal(),
            "early.create late.create late.enable late.start late.frame early.destroy late.disable late.destroy");
  EXPECT_FALSE(early || late || FindObject("early"));
}

TEST_F(LifecycleTest, ADeadReferenceStaysDeadWhenItsSlotIsUsedAgain) {
  const Ref<SceneObject> dead = SceneObject::Create("old");
  Destroy(dead);
  RunFrames();
  SceneObject::Create("new");
  EXPECT_FALSE(dead);
  EXPECT_THROW(dead->Name(), std::logic_error);
}

TEST_F(LifecycleTest, AChildTakenOutOfAMarkedParentLivesOn) {
  SceneObject& ship = SceneObject::Create("ship");
  const Ref<SceneObject> debris = ship.CreateChild("debris");
  const Ref<SceneObject> hull = ship.CreateChild("hull");
  Destroy(ship);
  // Destroy only marks the ship. What is still below it when the frame runs goes with it, so the
  // debris has to leave before that.
  debris->SetParent(nullptr);
  RunFrames();
  EXPECT_TRUE(debris);
  EXPECT_FALSE(hull);
}

TEST_F(LifecycleTest, AComponentIsFoundFromItsAttachingUntilItIsDestroyed) {
  SceneObject& object = SceneObject::Create("a");
  EXPECT_EQ(object.GetComponent<Witness>(), nullptr);
  Witness& first = object.AddComponent<Witness>();
  Witness& second = object.AddComponent<Witness>();
  EXPECT_EQ(object.GetComponent<Witness>(), &first);
  EXPECT_EQ(object.GetComponent<Component>(), &first);
  // A marked component is passed over at once, although it is destroyed only when the frame runs.
  Destroy(first);
  EXPECT_EQ(object.GetComponent<Component>(), &second);
  RunFrames();
  EXPECT_EQ(object.GetComponent<Witness>(), &second);
  Destroy(second);
  EXPECT_EQ(object.GetComponent<Witness>(), nullptr);
  Journal();
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithBothNamesAndPlayGoesOn) {
  Witness::plans["a.frame"] = [](Witness&) { throw std::runtime_error("ouch"); };
  Make("a");
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre("Witness on \"a\": ouch"));
  EXPECT_THAT(Journal(), HasSubstr("a.frame a.late"));
}

TEST_F(LifecycleTest, ARoutineCountsGameTimeAndEndsWhenItsObjectIsDeactivated) {
  Witness& witness = MakeDisabled("a");
  witness.Run(witness.Count(1));
  // Sixty frames make a second: 59 fall just short of the wait, 100 at time scale 0 add nothing,
  // and one more completes it.
  RunFrames(59);
  Clock::SetTimeScale(0);
  RunFrames(100);
  EXPECT_EQ(Journal(), "a.tick");
  Clock::SetTimeScale(1);
  RunFrames();
  EXPECT_EQ(Journal(), "a.tick");

  // Deactivating ends the routine for good; activating the object again does not resume it.
  witness.Object().SetActive(false);
  witness.Object().SetActive(true);
  RunSeconds(2);
  EXPECT_EQ(Journal(), "");
}

TEST_F(LifecycleTest, ARoutineMayEndItsOwnComponent) {
  const std::function<void(Witness&)> endings[] = {[](Witness& self) { Destroy(self); },
                                                   [](Witness& self) { self.Object().SetActive(false); },
                                                   [](Witness& self) { self.StopRoutines(); }};
  for (const auto& ending : endings) {
    Witness& witness = MakeDisabled("a");
    witness.Run(witness.Count(0));
    // Filed after Run, whose own first tick would otherwise use it up. The second tick sets off
    // the ending, and a third would mean that the routine outlived it.
    Witness::plans["a.tick"] = ending;
    RunFrames(5);
    EXPECT_EQ(std::ranges::count(journal, "a.tick"), 2);
  }
}

TEST_F(LifecycleTest, AnInnerRoutineHandsBackAtOnceOrEndsTheOuterWithItsFailure) {
  Witness& witness = MakeDisabled("a");
  witness.Run(witness.Nest(false));
  EXPECT_EQ(Journal(), "a.inner");
  RunFrames();
  EXPECT_EQ(Journal(), "a.outer");

  witness.Run(witness.Nest(true));
  // The failure comes in the first of these frames; the others show that "outer" does not follow
  // late.
  RunFrames(3);
  EXPECT_EQ(Journal(), "a.inner");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ouch")));
}

}  // namespace
}  // namespace skyhook
