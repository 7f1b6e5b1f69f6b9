/*
 * Runs the 2D physics engine on a small YAML scene, a lander above a pad, and compares the outcome
 * with values worked out by hand. A test opens the scene, changes bodies through Rigidbody2D,
 * steps the simulation, and then reads positions, velocities or the contacts that probes have
 * counted. Objects are looked up by name, and probes are attached after the scene they watch is
 * opened. A step lasts 0.02 s, as 50 steps of drag count as one second.
 */
#include "engine/physics2d/physics2d.h"

#include <cmath>
#include <limits>

#include "engine/physics/physics_fixture.h"
#include "engine/physics2d/rigidbody2d.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The pad's top lies at y = -0.2 + 0.4 / 2 = 0. Left reaches 0.8 + 0.2 = 1 below the lander's
// origin and Right 0.8 + 0.19 = 0.99, so the lander rests near y = 1. Its z of 3 lies outside the
// pad's depth, yet they touch, because 2D contacts ignore z.
const std::string kLanderOnPad = R"(
- {name: Pad, position: [0, -0.2, 0], scale: [8, 0.4, 2.5], components: [BoxCollider2D]}
- name: Lander
  position: [0, 1.1, 3]
  components: [Rigidbody2D: {mass: 10, inertia: 5, angularDrag: 0}]
  children:
    - {name: Hull, components: [CircleCollider2D]}
    - {name: Left, position: [-0.8, -0.8, 0], components: [CircleCollider2D: {radius: 0.2}]}
    - {name: Right, position: [0.8, -0.8, 0], scale: 0.38, components: [BoxCollider2D]}
)";

class Physics2DTest : public PhysicsFixture {
 protected:
  static Rigidbody2D& Lander() { return Named("Lander").RequireComponent<Rigidbody2D>(); }

  /// The lander high above its pad and without gravity.
  Rigidbody2D& Float() {
    Physics2D::SetGravity({0, 0});
    OpenScene(kLanderOnPad);
    Named("Lander").SetPosition({0, 20, 3});
    return Lander();
  }
};

TEST_F(Physics2DTest, ALanderAtRestReportsTwoPairsOnEveryStep) {
  OpenScene(kLanderOnPad);
  RunSeconds(1);
  const PhysicsProbe &pad = Probe("Pad"), &lander = Probe("Lander"), &left = Probe("Left"), &hull = Probe("Hull");
  RunSeconds(10);
  // The pairs are Left with Pad and Right with Pad. The lander's body gets the stays of both its
  // feet, a foot only its own, and Hull touches nothing.
  EXPECT_EQ(pad.stays, 2 * pad.steps);
  EXPECT_EQ(lander.stays, 2 * lander.steps);
  EXPECT_EQ(left.stays, left.steps);
  EXPECT_EQ(hull.stays, 0);
  EXPECT_THAT(pad.hits, IsEmpty());
  EXPECT_THAT(Named("Lander").Position(), IsNear({0, 1, 3}, 0.03f));

  // A lander at rest has to notice that its support has gone and follow it down.
  Named("Pad").Move(kDown);
  RunSeconds(1);
  EXPECT_NEAR(Lander().Position().y, 0, 0.03f);
}

TEST_F(Physics2DTest, AHardLandingReportsItsImpulse) {
  // The start heights differ by a tenth of the distance covered in one step (0.02 s * speed / 10),
  // so the impact falls at ten different moments within a step.
  for (const float speed : {2.0f, 8.0f, 40.0f}) {
    for (int i = 0; i < 10; ++i) {
      Physics2D::SetGravity({0, 0});
      OpenScene(kLanderOnPad);
      Destroy(Named("Left"));
      // With one foot straight below the centre the impact causes no spin, so the impulse is the
      // whole momentum: mass 10 times speed.
      Named("Right").SetLocalPosition({0, -0.8f, 0});
      Lander().MovePosition({0, 1.2f + speed * i * 0.002f});
      Lander().SetVelocity({0, -speed});
      const PhysicsProbe& lander = Probe("Lander");
      RunSteps(15);
      ASSERT_FALSE(lander.hits.empty());
      EXPECT_EQ(lander.hits[0].other, "Pad");
      EXPECT_THAT(lander.hits[0].normal, IsNear(kUp, 0.01f));
      EXPECT_NEAR(lander.hits[0].severity, 10 * speed, 0.1f * speed);
    }
  }
}

TEST_F(Physics2DTest, ForceTorqueAndDragWorkInDegreesAboutTheCentreOfMass) {
  Rigidbody2D& lander = Float();
  lander.SetCenterOfMass({0, -2});
  // One step of torque gives 250 / 5 * 0.02 = 1 radian per second, and 60 steps turn the body by
  // about 1.2 radians.
  lander.AddTorque(250);
  RunSteps(60);
  EXPECT_NEAR(lander.AngularVelocity(), Degrees(1), 0.01f);
  // The body turns about its centre of mass, so that point stays at y = 20 - 2 = 18.
  EXPECT_THAT(lander.Object().ToWorld({0, -2, 0}), IsNear({0, 18, 3}, 0.01f));
  EXPECT_NEAR(lander.Rotation(), Degrees(1.2f), 1.5f);

  // Forces add up until the next step: (300 + 200) / 10 * 0.02 gives a speed of 1. Drag is set
  // only after that step, so the decay starts from exactly 1.
  lander.AddForce({300, 0});
  lander.AddForce({200, 0});
  RunSteps(1);
  lander.SetDrag(0.5f);
  lander.SetAngularDrag(3);
  RunSteps(50);
  EXPECT_NEAR(lander.Velocity().x, std::exp(-0.5f), 1e-3f);
  EXPECT_NEAR(lander.AngularVelocity(), Degrees(std::exp(-3.0f)), 0.01f);
}

TEST_F(Physics2DTest, MovesArriveInTheNextStepAndLeaveNoMotion) {
  Rigidbody2D& lander = Float();
  for (const float angle : {-30.0f, 170.0f, -170.0f}) {
    lander.MoveRotation(angle);
    // Three steps, not one: a move that left some speed behind would carry the body past its
    // target.
    RunSteps(3);
    EXPECT_NEAR(lander.Rotation(), angle, 0.01f);
  }
  // The straight way there crosses the pad near x = 2, and must not be stopped by it.
  lander.MovePosition({5, -30});
  lander.MoveRotation(0);
  RunSteps(3);
  EXPECT_THAT(lander.Object().Position(), IsNear({5, -30, 3}));
  EXPECT_NEAR(lander.Rotation(), 0, 0.01f);
  EXPECT_EQ(lander.Velocity(), Vec2(0));
}

TEST_F(Physics2DTest, ATriggerTellsOfEachColliderThatFliesIntoIt) {
  OpenScene(kLanderOnPad + "- {name: Gate, components: [BoxCollider2D: {size: [5, 4], trigger: true}]}");
  Named("Lander").SetPosition({0, 5, 0});
  // The gate spans y from -2 to 2, so the lander is still above it when the probes are attached.
  RunSteps(2);
  const PhysicsProbe &gate = Probe("Gate"), &hull = Probe("Hull");
  RunSeconds(3);
  EXPECT_THAT(gate.entries, testing::UnorderedElementsAre("Left", "Right", "Hull"));
  EXPECT_THAT(hull.entries, ElementsAre("Gate"));
  EXPECT_EQ(gate.stays + gate.hits.size(), 0u);
  EXPECT_NEAR(Lander().Position().y, 1, 0.03f);
}

TEST_F(Physics2DTest, AHookMayTakeTheSceneApart) {
  const std::function<void()> deeds[] = {
      [] { Destroy(Named("Lander")); },
      [] { Destroy(Named("Pad")); },
      [] { Destroy(Lander()); },
      [] { Named("Lander").SetActive(false); },
      [] { Named("Pad").SetActive(false); },
      [] { Named("Right").SetParent(Named("Pad")); },
  };
  for (const auto& deed : deeds) {
    OpenScene(kLanderOnPad);
    bool done = false;
    Probe("Left").onHit = [&] {
      // The flag is set before the deed runs, because a second hit could look for an object that
      // the first deed has destroyed.
      if (!std::exchange(done, true)) deed();
    };
    RunSeconds(1);
    EXPECT_TRUE(done);
  }
}

TEST_F(Physics2DTest, BadInputIsLoggedAndPoisonsNothing) {
  const std::function<void()> mistakes[] = {
      [] {
        Lander().AddForce({kNaN, 0});
      },
      [] { Lander().AddTorque(std::numeric_limits<float>::infinity()); },
      [] { Lander().SetMass(-1); },
      [] { Lander().MoveRotation(kNaN); },
      [] {
        Named("Lander").SetPosition({kNaN, 0, 3});
      },
  };
  OpenScene(kLanderOnPad + R"(
- {name: Speck, position: [3, 1, 0], scale: 0, components: [BoxCollider2D, Rigidbody2D: {centerOfMass: [5, 0]}]}
- {name: Mote, position: [-3, 1, 0], components: [CircleCollider2D: {radius: 0}, Rigidbody2D: {inertia: 1e-9, centerOfMass: [5, 0]}]})");
  // The first error count below also covers this second, so the degenerate Speck and Mote must not
  // log anything.
  RunSeconds(1);
  for (const auto& mistake : mistakes) {
    mistake();
    RunSteps(10);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THAT(Named("Lander").Position(), IsNear({0, 1, 3}, 0.03f));
  }
  // NaN or infinity in either position survives the addition, so one check covers both.
  EXPECT_TRUE(IsFinite(Named("Speck").Position() + Named("Mote").Position()));
}

}  // namespace
}  // namespace skyhook
