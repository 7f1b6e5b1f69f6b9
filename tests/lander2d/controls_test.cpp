/*
 * Checks how touches and keys become thrust and rotation of a lander, by measuring the physics
 * body and not the controls' inner state where possible. A typical test chooses its settings,
 * calls Spawn for a fresh scene, holds a finger on a pad with Drag, measures and calls Lift.
 * Settings outlast a Spawn within a test, so later steps build on earlier ones. Other tests cover
 * the layout of the pads, the button set on its own and what happens when landers are destroyed.
 */
#include "engine/base/clock.h"
#include "framework/input/va_button.h"
#include "lander2d/controls/lander2d_master_control_program.h"
#include "lander2d/controls/proximity_button_set.h"
#include "lander2d/lander2d_test.h"

namespace skyhook {
namespace {

using testing::HasSubstr;

constexpr float kGravity = 9.81f;
// That is 50.4 pixels, which fits a screen 720 pixels high.
constexpr float kPadRadius = 0.07f * 720;

/// A lander without drag, high in an empty sky, under the normal margin of 2.
class ControlsTest : public Lander2DTest {
 protected:
  // The doubled braces are for fmt and reach the scene as single ones. The counter gives every
  // scene a name of its own, such as sky1 and then sky2.
  void Spawn(float angle = 0) {
    OpenScene(fmt::format(R"(
- rotation: [0, 0, {}]
  components: [Lander2DIdentifier, Rigidbody2D: {{mass: 10, inertia: 5, angularDrag: 0}}]
)",
                          angle),
              fmt::format("sky{}", ++scenes_));
    RunFrames();
  }

  /// Puts a finger down and moves it by so many pad radii, right and up.
  void Drag(Vec2 from, Vec2 deflection) {
    // The finger lands first and moves only after a frame, so that the landing point serves as the
    // pad's neutral position. Screen y grows downwards, hence the minus: a deflection of 1 upwards
    // from y 600 ends at 549.6.
    Drive(fmt::format("touch 1 {} {}", from.x, from.y));
    RunFrames();
    Drive(fmt::format("touch 1 {} {}", from.x + deflection.x * kPadRadius, from.y - deflection.y * kPadRadius));
    RunFrames(3);
  }

  void Lift() {
    Drive("lift 1");
    RunFrames(3);
  }

  /// In lander's weights, over the five steps of the next six frames.
  float MeasureThrust() {
    const Vec2 before = Body().Velocity();
    RunFrames(6);
    // Gravity is added back to the measured acceleration, which leaves the engine's share. In free
    // fall the speed changes by -0.981 in 0.1 seconds, which gives 0; in a hover it does not
    // change, which gives 1. The length drops the direction, so a tilted lander can be measured
    // too.
    return Length((Body().Velocity() - before) / 0.1f + Vec2(0, kGravity)) / kGravity;
  }

  static constexpr Vec2 kLeftPad{300, 600};
  static constexpr Vec2 kRightPad{1000, 600};

 private:
  int scenes_ = 0;
};

TEST_F(ControlsTest, TheThrustFollowsThePowerPadAndTheCorrelator) {
  struct Case {
    float deflection;
    bool correlator;
    float angle;
    float thrust;
  };
  // In this mode nothing turns the lander upright, so it keeps the angle that it was spawned with.
  Choose(Lander2DFeedbackType::OPENLOOP);
  // Without the correlator, the expected thrust is 1 + d above the neutral point, so 0.5 gives
  // 1.5, and 1 - d * d below it, so -0.5 gives 0.75. With it, a tilt of 45 degrees needs 1 / cos
  // 45 = 1.414 to hold the height, and at 170 degrees 0.75 is doubled to 1.5.
  for (const auto [deflection, correlator, angle, thrust] : {Case{0, false, 0, 1},
                                                             {0.5f, false, 0, 1.5f},
                                                             {2, false, 0, 3},
                                                             {-0.5f, false, 0, 0.75f},
                                                             {-1, false, 0, 0},
                                                             {1, true, 0, 2},
                                                             {0, true, 45, 1.414f},
                                                             {-0.5f, true, 170, 1.5f}}) {
    Cells::EnableThrottleCorrelator().SetbValue(correlator);
    Spawn(angle);
    Drag(kRightPad, {0, deflection});
    EXPECT_NEAR(MeasureThrust(), thrust, 0.01f) << deflection << " at " << angle;
    Lift();
  }
}

TEST_F(ControlsTest, TheLatchHoldsAHoverUntilThePowerIsHeldDownAtRest) {
  Spawn();
  Drag(kRightPad, {0, 0});
  Lift();
  EXPECT_NEAR(MeasureThrust(), 1, 0.01f);

  // While the lander moves, even a full second of power held down does not release the latch.
  Body().SetVelocity({5, 0});
  Drag(kRightPad, {0, -1});
  RunSeconds(1);
  EXPECT_TRUE(Cells::EngineLatched().bValue());

  // The check at the start of the second round shows that 0.2 seconds at rest are not enough;
  // after about 0.4 the engine is off.
  for (const float seconds : {0.2f, 0.2f}) {
    EXPECT_TRUE(Cells::EngineLatched().bValue());
    const float until = Clock::Time() + seconds;
    RunUntil([&] {
      // Gravity would set the lander moving again, so it is stopped at every poll.
      Body().SetVelocity(Vec2(0));
      return Clock::Time() >= until;
    });
  }
  Lift();
  EXPECT_NEAR(MeasureThrust(), 0, 0.01f);

  Cells::EnableThrottleLatching().SetbValue(false);
  Drag(kRightPad, {0, 0});
  Lift();
  EXPECT_NEAR(MeasureThrust(), 0, 0.01f);
}

TEST_F(ControlsTest, EachFeedbackTypeTiltsInItsOwnWay) {
  Cells::FeedbackType().SetiValue(7);
  Spawn();
  Drag(kLeftPad, {1, 0});
  // The spin is read after Drag, whose last frames have already begun to turn the lander.
  const float spin = Body().AngularVelocity();
  RunFrames(6);
  // A torque of -25 on an inertia of 5 changes the spin by -0.5 radians per second in 0.1 seconds,
  // about -28.6 degrees. Negative is clockwise.
  EXPECT_NEAR(Body().AngularVelocity() - spin, Degrees(-25.0f / 5 * 0.1f), 0.1f);
  Lift();

  // Here the pad sets an angle: full left leads to 70 degrees, with about 47 reached after half a
  // second.
  Choose(Lander2DFeedbackType::DIRECT);
  Spawn();
  Drag(kLeftPad, {-1, 0});
  RunSeconds(0.5f);
  EXPECT_NEAR(Body().Rotation(), 47, 3);
  RunSeconds(0.5f);
  EXPECT_NEAR(Body().Rotation(), 70, 0.1f);
  Lift();

  // Full right settles at -32 degrees. That angle outlasts the finger until uprighting is switched
  // on and brings it back to 0.
  Choose(Lander2DFeedbackType::CLOSEDLOOP);
  Cells::EnableAutoUprighting().SetbValue(false);
  Spawn();
  Drag(kLeftPad, {1, 0});
  RunSeconds(4);
  Lift();
  RunSeconds(1);
  EXPECT_NEAR(Body().Rotation(), -32, 0.5f);
  Cells::EnableAutoUprighting().SetbValue(true);
  RunSeconds(4);
  EXPECT_NEAR(Body().Rotation(), 0, 0.5f);
}

TEST_F(ControlsTest, TheLayoutDecidesWhichPadSteersAndWhichWorksTheEngine) {
  struct Case {
    bool split;
    bool southpaw;
    Vec2 pad;
    bool steers;
    bool burns;
  };
  for (const auto [split, southpaw, pad, steers, burns] : {Case{true, false, kLeftPad, true, false},
                                                           {true, false, kRightPad, false, true},
                                                           {true, true, kLeftPad, false, true},
                                                           {true, true, kRightPad, true, false},
                                                           {false, false, kLeftPad, true, true},
                                                           {false, false, {640, 280}, false, false}}) {
    Cells::EnableSplitControls().SetbValue(split);
    Cells::EnableSouthpawControls().SetbValue(southpaw);
    Spawn();
    // The push goes right and up at once, so a pad that both steers and burns shows both effects.
    // In the readout, a push to the right is x:-1.
    Drag(pad, {2, 2});
    EXPECT_EQ(CBM::Debug1().Value(),
              fmt::format("\n\n\nx:{}\ny:{}\nlatch:{}", steers ? -1 : 0, burns ? 1 : 0, burns ? "True" : "False"));
    Lift();
  }
}

TEST_F(ControlsTest, APadThatWasNotBuiltIsUntouchedUntilTheScreenTurns) {
  Cells::EnableTexturesOnButtons().SetbValue(false);
  Spawn();
  EXPECT_TRUE(Shows("tilting\n(left/right)"));
  // The pads were built for split controls. Changing the setting does not rebuild them, but
  // changing the screen's size does.
  Cells::EnableSplitControls().SetbValue(false);
  Drag(kRightPad, {0, 1});
  EXPECT_THAT(CBM::Debug1().Value(), HasSubstr("y:0\n"));
  Lift();

  Drive("size 720 1280");
  RunFrames(2);
  // This has to be an assertion, because the next line dereferences the button.
  ASSERT_EQ(FindComponents<VAButton>().size(), 1);
  EXPECT_EQ(FindComponent<VAButton>()->r_downable().Position(), Vec2(0, 512));
  EXPECT_TRUE(Shows("engine (up/down)\n\ntilting (left/right)"));
}

TEST_F(ControlsTest, TheArrowsFlyTheAnalogSchemeAndTheSpaceBarDoesNot) {
  Spawn();
  Drive("down Space");
  RunFrames(3);
  EXPECT_NEAR(MeasureThrust(), 0, 0.01f);
  Drive("down UpArrow");
  Drive("down RightArrow");
  RunSeconds(3);
  EXPECT_NEAR(MeasureThrust(), 2, 0.01f);
  // The arrow reaches the same angle as a full push on the pad under closed loop.
  EXPECT_NEAR(Body().Rotation(), -32, 1);
}

TEST_F(ControlsTest, ThreeButtonsSpinAndLiftWhateverTheSettings) {
  Cells::ControlType().SetiValue(9);
  Cells::Settings::ControlMargin().SetiValue(0);
  Spawn();
  Drive("down Space");
  RunSeconds(1);
  EXPECT_NEAR(MeasureThrust(), 2, 0.01f);

  // The keys overlap on purpose: right wins while both are held, releasing left changes nothing,
  // and releasing right stops the spin.
  for (const auto& [command, spin] :
       {std::pair{"down LeftArrow", 180}, {"down RightArrow", -180}, {"up LeftArrow", -180}, {"up RightArrow", 0}}) {
    Drive(command);
    RunSeconds(1.5f);
    EXPECT_NEAR(Body().AngularVelocity(), spin, 1) << command;
  }
}

TEST_F(ControlsTest, SouthpawButtonsLieTheOtherWayRoundAndFollowTheScreen) {
  Choose(Lander2DControlType::BUTTONS);
  Cells::EnableSouthpawControls().SetbValue(true);
  Spawn();
  Drive("size 600 1000");
  RunFrames(2);
  EXPECT_EQ(Drive("texts"), R"(["left","right","engine"])");
  // On a width of 600, the left button is under x 400 and the engine under x 100.
  Drag({400, 925}, {0, 0});
  EXPECT_GT(Body().AngularVelocity(), 0);
  Lift();
  Drag({100, 925}, {0, 0});
  RunSeconds(1);
  EXPECT_NEAR(MeasureThrust(), 2, 0.01f);
}

TEST_F(ControlsTest, ATouchPressesTheNearestButtonWithinReach) {
  ProximityButtonSet& set = ProximityButtonSet::Create(100);
  const auto& first = set.AddButton("first", {200, 200});
  auto& second = set.AddButton("second", {300, 200});
  const auto pressedFrom = [&](float x) {
    Drag({x, 200}, {0, 0});
    // The sum tells the cases apart: 0 for none, 1 for the first, 2 for the second and 3 for both.
    const int pressed = first.fingerDown + 2 * second.fingerDown;
    Lift();
    return pressed;
  };
  // The reach of 100 is exclusive: x 100 is exactly 100 away from the first button and misses, 101
  // hits. At 250 both are 50 away and the first wins.
  EXPECT_EQ(pressedFrom(100), 0);
  EXPECT_EQ(pressedFrom(101), 1);
  EXPECT_EQ(pressedFrom(250), 1);
  EXPECT_EQ(pressedFrom(251), 2);
  second.enabled = false;
  // The first button is only 51 away, yet the touch does not pass to it from the disabled one.
  EXPECT_EQ(pressedFrom(251), 0);
  EXPECT_FALSE(Shows("second"));

  Drive("touch 1 200 200");
  RunFrames();
  EXPECT_TRUE(first.trigger() && first.fingerTouched);
  // The trigger lasts a single frame, while fingerDown stays for as long as the finger does.
  RunFrames();
  EXPECT_TRUE(first.fingerDown && !first.trigger() && !first.fingerTouched);
}

TEST_F(ControlsTest, TheLeftmostLanderIsFlownWithAllItsMassAndTheProgramGoesWithIt) {
  OpenScene(R"(
- {name: B, position: [5, 0, 0], components: [Lander2DIdentifier, Rigidbody2D]}
- name: A
  position: [-3, 0, 0]
  components: [Lander2DIdentifier: {Description: leftmost}, Rigidbody2D]
  children: [{components: [Rigidbody2D: {mass: 3}]}]
)");
  EXPECT_THAT(TakeMessages(),
              testing::IsSupersetOf({"Controlling lander 0: leftmost",
                                     "Unable to find spawnpoint; leaving player(s) where we found them."}));
  // B comes first in the scene but gets index 1, since A lies further left.
  EXPECT_EQ(FindObject("B")->GetComponent<Lander2DIdentifier>()->Index, 1);

  // The child is not fastened, so the thrust for a mass of 4 acts on a mass of 1.
  Drag(kRightPad, {0, 0});
  // Losing a lander that is not being flown leaves the controls and the engine's sound running.
  Destroy(*FindObject("B"));
  EXPECT_NEAR(MeasureThrust(), 4, 0.01f);
  EXPECT_GT(Cells::Audio::EngineVolume().fValue(), 0);

  Destroy(*FindObject("A"));
  RunFrames(2);
  EXPECT_FALSE(FindComponent<Lander2DMasterControlProgram>());
  EXPECT_FALSE(FindComponent<VAButton>());
  EXPECT_EQ(Cells::Audio::EngineVolume().fValue(), 0);
}

}  // namespace
}  // namespace skyhook
