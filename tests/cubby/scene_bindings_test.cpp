/*
 * Opens small scenes written as YAML whose components tie objects to the cells A, B and C, then
 * writes the cells and looks at the objects. Most bindings act as soon as the scene opens as well
 * as on each change, so a test that needs a starting value sets the cell first. The last tests go
 * the other way, with an animator, scene events and a timer writing to cells while the test
 * records each notification.
 */
#include <set>

#include "cubby/binding_test.h"
#include "cubby/bindings/activity_bindings.h"
#include "cubby/bindings/audio_bindings.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene/templates.h"

namespace skyhook {
namespace {

using testing::ElementsAre;

class SceneBindingTest : public BindingTest {
 protected:
  /// The names of the children of "Top" that pass `test`, run together.
  static std::string Children(const std::function<bool(SceneObject&)>& test = &SceneObject::ActiveSelf) {
    // Names are joined in the order of the children, so one comparison covers both which of them
    // pass and their order.
    std::string names;
    for (SceneObject* child : Named("Top").Children()) names += test(*child) ? child->Name() : "";
    return names;
  }

  /// Pokes "B" to stop every source and "A" to play, and tells which are playing.
  std::string PokeAndListen() {
    // The stop has to come first; otherwise sources from an earlier round would still count as
    // playing.
    b.Poke();
    a.Poke();
    return Children([](SceneObject& child) { return child.RequireComponent<AudioSource>().IsPlaying(); });
  }
};

TEST_F(SceneBindingTest, AnObjectControlSelectsAmongTheChildrenOfTheMoment) {
  OpenScene(R"(
- name: Top
  components: [CBObjectControl: {cubby: A, OperateOnChildren: true}]
  children: [name: p, name: q, name: r]
)");
  EXPECT_EQ(Children(), "p");
  // Added after the binding was set up, so the selection must look up the children again at each
  // change.
  Named("Top").CreateChild("s");

  using enum CBObjectControl::SelectionStrategy;
  // The children p, q, r and s have the indices 0 to 3. The value 2 with "less than" gives p and
  // q, inverted r and s, and with "or equal" r as well.
  const std::tuple<CBObjectControl::SelectionStrategy, bool, std::string, std::string> cases[] = {
      {SELECT_EXACTLY_ONE, false, "3", "s"},
      {SELECT_LESS_THAN, false, "2", "pq"},
      {SELECT_LESS_THAN, true, "2", "rs"},
      {SELECT_LESS_THAN_OR_EQUAL, false, "2", "pqr"},
      {SELECT_BY_OBJECT_NAME, false, "q", "q"}};
  for (const auto& [strategy, inverted, value, active] : cases) {
    // Strategy and inversion are set before the value, since it is the write that makes the
    // selection run.
    On<CBObjectControl>("Top").selectionStrategy = strategy;
    On<CBObjectControl>("Top").InvertSelectionStrategy = inverted;
    a.SetValue(value);
    EXPECT_EQ(Children(), active) << NameOf(strategy);
  }
}

TEST_F(SceneBindingTest, ABoolSwitchesAndDestroysObjects) {
  // The empty cell counts as false at first. The ~ is an empty entry among the targets, which the
  // binding has to pass over.
  OpenScene(R"(
- name: Top
  components:
    - CBActiveGetBool: {cubby: A, Inverted: true, Targets: [./p]}
    - CBObjectControl: {cubby: A, ToEnable: [./q, ~], ToDisable: [./r]}
  children:
    - name: p
    - name: q
    - name: r
    - {name: s, components: [CBDestroyOnTrue: {cubby: A}]}
    - {name: t, components: [CBSelectivelyStayActive: {cubby: A}]}
    - {name: u, components: [CBSelectivelyStayActive: {cubby: A, TargetValue: 0}]}
)");
  EXPECT_EQ(Children(), "prsu");
  a.SetbValue(true);
  // Gives the destroyed object s a frame to disappear. By then t has gone inactive under the first
  // value and does not come back, while u matched it and stays active under the new one.
  RunFrames(1);
  EXPECT_EQ(Children(), "qu");
}

TEST_F(SceneBindingTest, ABehaviourControlSwitchesTheNamedComponentsOfItsOwnCopy) {
  // Each pair names an object and a component on it. The dot is the object itself, so a copy made
  // from the template switches its own parts.
  AddData("Lamp.object.yaml", R"(
components:
  - AudioSource
  - Camera
  - CBBehaviourControl: {cubby: A, ToEnable: [[., Camera]], ToDisable: [[., AudioSource]]}
)");
  const SceneObject& lamp = Instantiate("Lamp");
  // The first pass checks the state right after loading, with the cell still empty; the second
  // turns it on.
  for (const bool on : {false, true}) {
    if (on) a.bToggle();
    EXPECT_EQ(lamp.RequireComponent<Camera>().Enabled(), on);
    EXPECT_EQ(lamp.RequireComponent<AudioSource>().Enabled(), !on);
  }
}

TEST_F(SceneBindingTest, RotationsAndMirrorsFollowTheirCells) {
  OpenScene(R"(
- rotation: [0, 0, 90]
  components: [CBScaleInvertAxis: {cubby: C, AxisToFlip: XZ, TargetsToControl: [/Mirrored]}]
  children:
    - {name: World, components: [CBRotationSetAxis: {cubby: A}]}
    - {name: Local, components: [CBRotationSetAxis: {cubby: A, LocalCoordinates: true, BaseValue: 80, Scale: 40}]}
    - {name: Neither, components: [CBRotationSetAxis: {cubby: A, Axis: XY}]}
    - {name: Free, components: [CBRotationSetQuaternion: {cubby: B}]}
- {name: Mirrored, scale: 3}
)");
  // The binding sets the scale outright, so the 3 from the scene is gone even before the cell is
  // written.
  EXPECT_EQ(Named("Mirrored").LocalScale(), kOne);
  // 0.25 is a quarter turn for World, measured without the parent's 90 degrees. Local gets 80 +
  // 0.25 * 40 = 90 on top of the parent's 90, half a turn in all, and so points left.
  a.SetfValue(0.25f);
  b.SetqValue(Euler(0, 0, -90));
  c.SetbValue(true);
  EXPECT_THAT(Named("World").Right(), IsNear(kUp));
  EXPECT_THAT(Named("Local").Right(), IsNear(kLeft));
  // An axis setting that names two axes gives no rotation at all, not even the parent's.
  EXPECT_THAT(Named("Neither").Right(), IsNear(kRight));
  EXPECT_THAT(Named("Free").Right(), IsNear(kDown));
  EXPECT_EQ(Named("Mirrored").LocalScale(), Vec3(-1, 1, -1));
}

TEST_F(SceneBindingTest, CamerasTexturesAndParticlesFollowOnlyTheCellsThatAreSet) {
  // Set before the scene opens, to show that the emitter starts at 40 * 0.5 = 20.
  a.SetfValue(0.5f);
  OpenScene(R"(
- name: It
  components:
    - Camera
    - ParticleEmitter: {rate: 40}
    - CBCameraControl: {CubbyOrthoSize: A, CubbyRect: B}
    - CBRendererTextureControl: {cbMainTextureOffset: C}
    - CBPSEmitOverTime: {cubby: A}
)");
  EXPECT_EQ(On<ParticleEmitter>("It").rate, 20);
  a.SetfValue(2);
  b.SetrValue({0, 0, 0.5f, 1});
  c.Setv2Value({3, 4});
  // The factor applies to the rate from the scene, 40 * 2 = 80, and not to the 20 that was set in
  // between.
  EXPECT_EQ(On<ParticleEmitter>("It").rate, 80);
  EXPECT_EQ(On<Camera>("It").orthographicSize, 2);
  EXPECT_EQ(On<Camera>("It").viewport.width, 0.5f);
  EXPECT_EQ(On<Camera>("It").fieldOfView, 60);
  EXPECT_EQ(On<Renderer>("It").SharedMaterial()->textureOffset, Vec2(3, 4));
  EXPECT_EQ(On<Renderer>("It").SharedMaterial()->textureScale, Vec2(1));
  // The offset went to a material of this renderer's own. The shared one must stay as it was, or
  // other objects that use it would shift too.
  EXPECT_EQ(Material::SoftDot()->textureOffset, Vec2(0));
}

TEST_F(SceneBindingTest, SoundsPlayByTheirStrategy) {
  // Silent has no source to play, and the pokes of A reach it as well.
  OpenScene(R"(
- name: Top
  components: [CBAudioPlay: {cubby: A, Strategy: SEQUENCE}, CBAudioStop: {cubby: B}]
  children:
    - {name: p, components: [AudioSource: {clip: Sounds/bump1}]}
    - {name: q, components: [AudioSource: {clip: Sounds/bump1}]}
    - {name: r, components: [AudioSource: {clip: Sounds/bump1}]}
- {name: Silent, components: [CBAudioPlay: {cubby: A}]}
)");
  // The binding stays the same from call to call, so its place in the order carries over from one
  // play to the next.
  const auto play = [this](CBAudioPlay::PlayStrategy strategy, int times) {
    On<CBAudioPlay>("Top").Strategy = strategy;
    std::string played;
    for (int i = 0; i < times; ++i) played += PokeAndListen();
    return played;
  };
  using enum CBAudioPlay::PlayStrategy;
  EXPECT_EQ(play(SEQUENCE, 6), "pqrpqr");
  EXPECT_EQ(play(ALLATONCE, 1), "pqr");
  // Which source plays is left to chance, so the check is that each of the 5 plays starts exactly
  // one.
  EXPECT_EQ(play(RANDOM, 5).size(), 5u);

  std::set<std::string> orders;
  // Three plays make one full round, in which each source has to come up once. If all 6 orders are
  // equally likely, ten rounds come out the same about once in ten million runs.
  for (int pass = 0; pass < 10; ++pass) orders.insert(play(SHUFFLE, 3));
  EXPECT_GT(orders.size(), 1u);
  for (const std::string& order : orders) EXPECT_THAT(order, testing::UnorderedElementsAre('p', 'q', 'r'));
}

TEST_F(SceneBindingTest, VolumeScalesWhatTheSourceHadWhenTheBindingWasEnabled) {
  a.SetfValue(0.5f);
  OpenScene(R"(
- name: It
  components:
    - AudioSource: {volume: 0.5}
    - CBAudioVolume: {cubby: A}
    - CBAudioPitch: {cubby: A}
    - CBAudioSetLoop: {cubby: B}
)");
  const AudioSource& source = On<AudioSource>("It");
  // Repeating the value must not multiply again: the volume stays at 0.5 * 0.5 = 0.25.
  a.Poke();
  b.SetbValue(true);
  EXPECT_EQ(source.Volume(), 0.25f);
  EXPECT_EQ(source.Pitch(), 0.5f);
  EXPECT_TRUE(source.Loop());

  // Enabling again takes the present 0.25 as the new base, so the same cell value now gives 0.125.
  Named("It").SetActive(false);
  Named("It").SetActive(true);
  a.Poke();
  EXPECT_EQ(source.Volume(), 0.125f);
}

TEST_F(SceneBindingTest, CellsDriveAnAnimatorThatReportsBack) {
  OpenScene(R"(
- components:
    - Animator:
        machine:
          parameters: {open: Trigger, load: Float}
          states: [name: Shut, name: Open]
          transitions: [{to: Open, when: [open]}, {to: Shut, when: [load > 1]}]
    - CBAnimatorControl: {cubby: A, propertyType: TRIGGER, propertyName: open}
    - CBAnimatorControl: {cubby: B, propertyType: FLOAT, propertyName: load}
    - CBStateMachineBehaviour: {state: Open, valueOnStateEnter: Opened}
    - CBStateMachineBehaviour: {state: Open, cbOnStateExit: C, valueOnStateExit: Left}
)");
  // The list belongs to the listener connected to the cell, so the reference is good for as long
  // as that stays connected.
  const auto& intents = Watch(CBM::UserIntent());
  // A write of 0 does not fire the trigger, though it notifies like any other; 7 does.
  a.SetValue("0");
  RunFrames(1);
  EXPECT_THAT(intents, testing::IsEmpty());
  a.SetValue("7");
  // The animator takes up its parameters as frames run, so each step needs a frame before the next
  // write.
  RunFrames(1);
  // 1.5 meets the condition for going back to Shut, and leaving Open writes to C. The text for
  // entering names no cell and has gone to the user's intent.
  b.SetfValue(1.5f);
  RunFrames(1);
  EXPECT_THAT(intents, ElementsAre("Opened"));
  EXPECT_EQ(c.Value(), "Left");
}

TEST_F(SceneBindingTest, WritersWriteAtTheirMoments) {
  const auto& written = Watch(a);
  // The first writer copies this cell when it starts and ignores its own text, so B needs its
  // value before the scene opens.
  b.SetValue("copied");
  OpenScene(R"(
- name: It
  components:
    - CBSetValue: {targetCubby: A, valueToSet: unused, sourceCubby: B}
    - CBSetValue: {targetCubby: A, valueToSet: on-off, SetDuringStart: false, SetDuringEnable: true, SetDuringDisable: true}
    - CBSetValueOnStart: {cubby: A, valueToSet: start}
    - CBSetValueOnStart: {cubby: A, valueToSet: created, SetOnCreation: true}
)");
  Named("It").SetActive(false);
  // Enabling and creation come before any start, then the starts follow in the order of the
  // components. The last entry comes from switching the object off.
  EXPECT_THAT(written, ElementsAre("on-off", "created", "copied", "start", "on-off"));
}

TEST_F(SceneBindingTest, APokerCountsOnlyUnpausedTime) {
  const auto& pokes = Watch(a);
  // Equal limits take the chance out of the interval: one poke a second, so 3 within 3.5 s.
  OpenScene(
      "- components: [CBRandomIntervalPoker: {CubbyToPokeRandomly: A, MinimumTimeInterval: 1, MaximumTimeInterval: "
      "1}]");
  RunSeconds(3.5f);
  // With time standing still, two more seconds of running must add no poke.
  Clock::SetTimeScale(0);
  RunSeconds(2);
  EXPECT_EQ(pokes.size(), 3u);
}

}  // namespace
}  // namespace skyhook
