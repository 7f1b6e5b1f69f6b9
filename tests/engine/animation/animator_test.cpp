/*
 * Plays a small state machine on a figure with a leg and an arm and checks the pose, the path and
 * the current state after a given number of frames. SetUp opens the figure, tests set parameters,
 * and nothing changes until frames are run. Sixty frames make one second, which is what the
 * expected positions are worked out from. The last tests open scenes of their own, to see the
 * effect of the camera and of mistakes in the machine.
 */
#include "engine/animation/animator.h"

#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/picture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Tracks add to the pose at rest: the leg at y 1 swings between z 1 and z -1, and the arm of scale
// 2 grows to 4. Turned by 90 degrees, the figure faces along x. A transition without "from" may
// start in other states than Stand.
constexpr std::string_view kFigure = R"(
- name: Figure
  rotation: [0, 90, 0]
  children: [{name: Leg, position: [0, 1, 0]}, {name: Arm, scale: 2}]
  components:
    - Animator:
        machine:
          parameters: {speed: Float, wave: Trigger, mood: Int, tired: Bool}
          states:
            - name: Stand
            - {name: Walk, seconds: 2, forwardSpeed: 3, tracks: [{part: ./Leg, position: [[0, 0, 1], [0, 0, -1]]}]}
            - {name: Wave, loop: false, tracks: [{part: ./Arm, rotation: [0, [0, 0, 90]], scale: [1, 2]}]}
          transitions:
            - {to: Walk, when: [speed > 0.5, not tired], blend: 0.5}
            - {from: [Stand], to: Wave, when: [wave], blend: 0}
            - {from: [Walk], to: Stand, when: [speed < 0.5]}
            - {from: [Wave], to: Stand, when: [mood != 2], atEnd: true}
)";

class StateRecorder : public StateMachineBehaviour {
 public:
  void OnStateEnter() override { events += "in "; }
  void OnStateExit() override { events += "out "; }

  std::string events;
};

class AnimatorTest : public GameTest {
 protected:
  void SetUp() override {
    OpenScene(kFigure);
    animator = FindComponent<Animator>();
  }

  // The part has to exist, as the result of FindChild is dereferenced unchecked.
  SceneObject& Part(std::string_view name) { return *animator->Object().FindChild(name); }

  Ref<Animator> animator;
};

TEST_F(AnimatorTest, BlendsIntoALoopThatCarriesTheFigureAlongItsFacing) {
  animator->SetFloat("speed", 1);
  RunFrames(1);
  EXPECT_THAT(Part("Leg").LocalPosition(), IsNear({0, 1, 0}, 0.05f));

  RunFrames(59);
  // After 60 frames the clip of 2 seconds is half over and the leg is at its second key; one more
  // second brings it back to the first, since a loop also blends from its last key to its first.
  EXPECT_THAT(Part("Leg").LocalPosition(), IsNear({0, 1, -1}));
  const Vec3 start = animator->Object().Position();
  RunSeconds(1);
  EXPECT_THAT(Part("Leg").LocalPosition(), IsNear({0, 1, 1}));
  // One second at a forward speed of 3, along x because of the figure's rotation.
  EXPECT_THAT(animator->Object().Position() - start, IsNear({3, 0, 0}, 0.01f));

  animator->SetFloat("speed", 0);
  RunSeconds(0.5f);
  const Vec3 stop = animator->Object().Position();
  RunSeconds(1);
  EXPECT_THAT(animator->Object().Position(), IsNear(stop));
  EXPECT_THAT(Part("Leg").LocalPosition(), IsNear({0, 1, 0}));
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndItsStateLastsToTheEndOfItsClip) {
  auto& recorder = animator->Object().AddComponent<StateRecorder>();
  // Limits the recorder to this state, so that entering Stand adds no events.
  recorder.state = "Wave";
  animator->SetTrigger("wave");
  RunSeconds(0.9f);
  EXPECT_EQ(recorder.events, "in ");
  RunSeconds(2);
  EXPECT_EQ(recorder.events, "in out ");
  // With mood at 0, "mood != 2" holds from the start, so only atEnd keeps the figure in Wave. The
  // trigger is used up, or Stand would lead straight back to Wave.
  EXPECT_EQ(animator->StateName(), "Stand");
}

TEST_F(AnimatorTest, EveryConditionHasToHoldAndAClipThatDoesNotLoopKeepsItsLastKey) {
  // A mood of 2 closes the way to Stand and tired the way to Walk, so Wave is held beyond the end
  // of its clip.
  animator->SetInteger("mood", 2);
  animator->SetBool("tired", true);
  animator->SetFloat("speed", 1);
  animator->SetTrigger("wave");
  RunSeconds(2.5f);
  EXPECT_THAT(Part("Arm").LocalRotation() * kRight, IsNear(kUp));
  EXPECT_THAT(Part("Arm").LocalScale(), IsNear(Vec3(4)));

  animator->SetBool("tired", false);
  RunFrames(1);
  EXPECT_EQ(animator->StateName(), "Walk");
}

TEST_F(AnimatorTest, AStateIsLeftInTheFrameAfterItIsEnteredWhenAWayOutAlreadyHolds) {
  animator->SetFloat("speed", 1);
  RunFrames(1);
  ASSERT_EQ(animator->StateName(), "Walk");
  animator->SetFloat("speed", 0);
  animator->SetTrigger("wave");
  // Wave can be reached only from Stand and one transition is taken per frame, so the trigger has
  // to stay set through the frame that leaves Walk.
  RunFrames(1);
  EXPECT_EQ(animator->StateName(), "Stand");
  RunFrames(1);
  EXPECT_EQ(animator->StateName(), "Wave");
}

TEST_F(AnimatorTest, ACopyMovesItsOwnPartsAndAPauseStopsIt) {
  SceneObject& copy = Instantiate(animator->Object());
  copy.RequireComponent<Animator>().SetFloat("speed", 1);
  RunSeconds(1);
  Clock::SetTimeScale(0);
  RunSeconds(0.5f);
  EXPECT_THAT(copy.FindChild("Leg")->LocalPosition(), IsNear({0, 1, -1}));
  EXPECT_THAT(Part("Leg").LocalPosition(), IsNear({0, 1, 0}));
}

TEST_F(AnimatorTest, AFigureOutOfTheLastPictureStandsStillUntilItComesBackIntoIt) {
  OpenScene(R"(
- {name: Eye, position: [0, 0, -20], components: [Camera]}
- name: Figure
  children: [{name: Leg, components: [MeshRenderer: {mesh: Quad}]}]
  components:
    - Animator:
        machine:
          states: [{name: Walk, seconds: 2, tracks: [{part: ./Leg, position: [[0, 0, 0], [0, 5, 0]]}]}]
)");
  SceneObject& leg = *FindComponent<Animator>()->Object().FindChild("Leg");
  SceneObject& eye = FindComponent<Camera>()->Object();
  // Composes a picture after each frame, because the animator goes by whether the last picture
  // showed the figure.
  const auto runPictured = [this](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      Picture::Compose();
    }
  };

  // Drawn or not drawn at all, the figure moves.
  RunFrames(20);
  const float undrawn = leg.LocalPosition().y;
  EXPECT_GT(undrawn, 0);
  runPictured(20);
  EXPECT_GT(leg.LocalPosition().y, undrawn);

  eye.SetRotation(Euler(0, 180, 0));
  // The first frame after the turn still follows the old picture, in which the figure was visible.
  // The position is therefore taken only after the second.
  runPictured(2);
  const float outOfSight = leg.LocalPosition().y;
  runPictured(20);
  EXPECT_EQ(leg.LocalPosition().y, outOfSight);

  eye.SetRotation(kNoRotation);
  runPictured(2);
  EXPECT_GT(leg.LocalPosition().y, outOfSight);
}

TEST_F(AnimatorTest, MistakesAreReported) {
  EXPECT_THROW(animator->SetFloat("sped", 1), std::runtime_error);
  EXPECT_THROW(animator->SetBool("speed", true), std::runtime_error);

  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"to: Walk", "to: Run", ":14: there is no state \"Run\""},
      {"[wave]", "[wink]", ":15: there is no parameter \"wink\""},
      {"speed < 0.5", "speed ~ 0.5", ":16: expected a condition"},
      {"seconds: 2", "seconds: 0", ":11: a clip lasts more than 0 seconds"}};
  int count = 0;
  for (const auto& [sound, broken, message] : cases) {
    const std::string name = fmt::format("broken{}", ++count);
    OpenScene(ReplaceAll(kFigure, sound, broken), name);
    EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr(name), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace skyhook
