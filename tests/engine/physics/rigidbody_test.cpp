/*
 * Checks how a single body answers to forces, drag, frozen axes and direct moves, and when it
 * sleeps and wakes. Further tests hang bodies on hinges and springs, and the last one feeds in
 * numbers that are not finite. Expected values follow from a step of 0.02 seconds, so 50 steps
 * make a second. Float gives a lone body without gravity, while kBallOnGround gives one already at
 * rest.
 */
#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/templates.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The ball's radius is 0.5, so it starts touching the ground and has no fall to wait for.
const std::string kBallOnGround = R"(
- {name: Ground, position: [0, -0.5, 0], scale: [20, 1, 20], components: [BoxCollider]}
- {name: Ball, position: [0, 0.5, 0], components: [SphereCollider, Rigidbody]}
)";

class RigidbodyTest : public PhysicsFixture {
 protected:
  /// A body alone and without gravity.
  Rigidbody& Float(const std::string& fields) {
    // This opens a new scene on each call, so a body returned by an earlier call must no longer be
    // used.
    Physics::SetGravity(kZero);
    OpenScene("[{name: Body, components: [SphereCollider, Rigidbody: " + fields + "]}]");
    return BodyOf("Body");
  }
};

TEST_F(RigidbodyTest, ForcesAddUpAndActForOneStep) {
  Rigidbody& body = Float("{mass: 2, inertia: 4, angularDrag: 0}");
  body.AddForce({100, 0, 0});
  body.AddForceAtPosition({0, 200, 0}, {1, 0, 0});
  RunSteps(5);
  // One step of 100 on mass 2 gives 100 / 2 * 0.02 = 1, and 200 gives 2. The second force has an
  // arm of 1, so the spin is 200 / 4 * 0.02 = 1. Had the forces lasted all five steps, the values
  // would be five times as large.
  EXPECT_THAT(body.Velocity(), IsNear({1, 2, 0}));
  EXPECT_THAT(body.AngularVelocity(), IsNear({0, 0, 1}));

  Clock::SetTimeScale(0);
  // A force given while time stands still is dropped. If it were kept for the next step, the speed
  // would rise to 2.
  body.AddForce({100, 0, 0});
  RunFrames(2);
  Clock::SetTimeScale(1);
  RunSteps(2);
  EXPECT_THAT(body.Velocity(), IsNear({1, 2, 0}));
}

TEST_F(RigidbodyTest, ALighterBodyTurnsMoreEasily) {
  // A solid ball of mass 1 and radius 0.5 has the inertia 0.1.
  for (const char* fields : {"{mass: 2, angularDrag: 0}", "{mass: 2, inertia: 0.2, angularDrag: 0}"}) {
    Rigidbody& body = Float(fields);
    // The new mass has to carry the inertia with it, whether that came from the shape or was
    // given: 0.2 at mass 2 becomes 0.1 at mass 1. The spin is then 5 / 0.1 * 0.02 = 1.
    body.SetMass(1);
    body.AddForceAtPosition({0, 5, 0}, {1, 0, 0});
    RunSteps(1);
    EXPECT_THAT(body.AngularVelocity(), IsNear({0, 0, 1})) << fields;
  }
}

TEST_F(RigidbodyTest, DragIsARateAndFrozenAxesHold) {
  Rigidbody& body = Float("{drag: 0.5, angularDrag: 2, freezePosition: z, freezeRotation: xy}");
  body.SetVelocity({10, 0, 10});
  body.SetAngularVelocity({3, 3, 3});
  // This pushes along the frozen z axis and, by its arm, turns about the frozen x and y axes, so
  // it must change nothing.
  body.AddForceAtPosition({0, 0, 50}, {1, 1, 0});
  RunSteps(50);
  // After one second a drag of 0.5 leaves exp(-0.5) of the speed, about 6.065. Taking off 1
  // percent in each of the 50 steps would leave 6.050, which is outside the tolerance.
  EXPECT_THAT(body.Velocity(), IsNear({10 * std::exp(-0.5f), 0, 0}, 1e-3f));
  EXPECT_THAT(body.AngularVelocity(), IsNear({0, 0, 3 * std::exp(-2.0f)}, 1e-3f));
  EXPECT_EQ(body.Object().Position().z, 0);
}

TEST_F(RigidbodyTest, MoveRotationTurnsWithoutSpin) {
  Rigidbody& body = Float("{}");
  PhysicsProbe& probe = Probe("Body");
  probe.onStep = [&] {
    // The count goes up before the hook runs, so this turns 25 times by 3.6 degrees, 90 in all,
    // and ends at 270. The 15 steps after that would show a spin left behind.
    if (probe.steps <= 25) body.MoveRotation(Euler(0, 0, body.Object().EulerAngles().z - 3.6f));
  };
  RunSteps(40);
  EXPECT_NEAR(body.Object().EulerAngles().z, 270, 0.01f);
}

TEST_F(RigidbodyTest, AMovingBodyIsSeenToGoEquallyFarInEveryFrame) {
  const SceneObject& object = Float("{velocity: [6, 0, 0]}").Object();
  RunFrames(5);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = object.Position().x;
    RunFrames();
    // Frames are shorter than steps, so some bring no step at all. The position seen must still
    // advance by 6 / 60 = 0.1 each time, which takes blending between steps.
    EXPECT_NEAR(object.Position().x - before, 0.1f, 1e-3f);
  }
}

TEST_F(RigidbodyTest, ABodySleepsOnlyOnSomethingAndWakesWhenItShould) {
  const Rigidbody& drifter = Float("{velocity: [0.01, 0, 0]}");
  RunSeconds(5);
  // The body is slow enough to pass for resting, but it touches nothing and so must drift on.
  EXPECT_FALSE(drifter.IsSleeping());
  EXPECT_THAT(drifter.Velocity(), IsNear({0.01f, 0, 0}));

  const std::function<void()> alarms[] = {
      [] {
        BodyOf("Ball").AddForce({0, 300, 0});
      },
      [] { BodyOf("Ball").SetVelocity(kRight); },
      [] {
        Named("Ball").Move({0, 0.6f, 0});
      },
      [] { Named("Ground").Move(kDown); },
      [] { Destroy(Named("Ground")); },
      [] { Physics::SetGravity(kUp * 5.f); },
      [] {
        // The copy starts with a gap of 0.5 to the ball and covers 1.2 in a step, so it strikes
        // the sleeping ball at once.
        Instantiate(Named("Ball"), {-1.5f, 0.5f, 0}).RequireComponent<Rigidbody>().SetVelocity(kRight * 60.f);
      },
  };
  for (const auto& alarm : alarms) {
    // Gravity is set again for each round, because Float switches it off and one of the alarms
    // reverses it.
    Physics::SetGravity(Physics::kDefaultGravity);
    OpenScene(kBallOnGround);
    const Rigidbody& ball = BodyOf("Ball");
    RunUntil([&] { return ball.IsSleeping(); });
    alarm();
    RunSteps(4);
    // Four steps of free fall give 4 * 0.02 * 9.81 = 0.78, well above the limit. The message tells
    // the alarm by its index.
    EXPECT_GT(Length(ball.Velocity()), 0.2f) << "alarm " << &alarm - alarms;
  }
}

TEST_F(RigidbodyTest, AKinematicBodyHangsStillAndFallsOnceReleased) {
  OpenScene(kBallOnGround + "- {name: Rocket, position: [0, 5, 0], components: [SphereCollider, Rigidbody]}");
  Rigidbody& rocket = BodyOf("Rocket");
  RunSteps(5);
  rocket.SetKinematic(true);
  // The rocket was falling when it became kinematic. It must stay where it is put and carry the
  // ball, whose centre then rests one unit higher at 6.
  rocket.Object().SetPosition({3, 5, 0});
  Named("Ball").SetPosition({3, 7, 0});
  RunSeconds(2);
  EXPECT_THAT(rocket.Object().Position(), IsNear({3, 5, 0}));
  EXPECT_THAT(Named("Ball").Position(), IsNear({3, 6, 0}, 0.01f));

  rocket.SetKinematic(false);
  RunSteps(10);
  // Ten steps of gravity from rest give 10 * 0.02 * 9.81 = 1.96. Any speed kept from the fall
  // before would add to that.
  EXPECT_NEAR(rocket.Velocity().y, -1.96f, 0.01f);
}

TEST_F(RigidbodyTest, APieceThatLosesItsBodyJoinsTheOneAboveIt) {
  OpenScene(kBallOnGround);
  SceneObject& ball = Named("Ball");
  ball.SetPosition({0, 5, 0});
  SceneObject& piece = Instantiate(ball);
  // Without a body of its own the piece becomes part of the ball's body once it is that object's
  // child.
  Destroy(piece.RequireComponent<Rigidbody>());
  piece.SetParent(ball);
  piece.SetLocalPosition({0, -0.7f, 0});
  // The ball has to balance on the piece below it, so it must not tip over.
  BodyOf("Ball").freezeRotation = {true, true, true};
  RunSeconds(2);
  EXPECT_THAT(piece.LocalPosition(), IsNear({0, -0.7f, 0}));
  // The piece hangs 0.7 lower and has a radius of 0.5, so the ball stops at 1.2.
  EXPECT_NEAR(ball.Position().y, 1.2f, 0.01f);
}

TEST_F(RigidbodyTest, AHingedPayloadKeepsItsDistanceUnderHardThrust) {
  for (const float payloadMass : {0.5f, 1.4f}) {
    OpenScene(R"(
- {name: Rocket, components: [SphereCollider, Rigidbody: {freezePosition: z, freezeRotation: xyz, velocity: [10, 0, 0]}]}
- {name: Payload, position: [0, -30, 0], components: [SphereCollider]})");
    Rigidbody& rocket = BodyOf("Rocket");
    RunFrames(8);

    // Hooked up as in play: in a frame, while the rocket is seen between two steps.
    SceneObject& payload = Named("Payload");
    // The offset (1.8, -2.4) is 3 long, the distance the hinge has to keep. The payload is parked
    // far below and gets its body only now.
    payload.SetPosition(rocket.Object().Position() + Vec3(1.8f, -2.4f, 0));
    payload.AddComponent<Rigidbody>().SetMass(payloadMass);
    HingeJoint::Attach(rocket.Object(), BodyOf("Payload"), kZero, kForward);
    RunSteps(3);

    float worst = 0;
    PhysicsProbe& probe = Probe("Rocket");
    probe.onStep = [&] {
      // For 100 steps the rocket stops dead while the payload swings on, which pulls hardest on
      // the joint.
      rocket.SetKinematic(probe.steps >= 200 && probe.steps < 300);
      // The division is in whole numbers, so the side thrust turns round every 25 steps and the
      // lift goes on and off every 40.
      rocket.AddForce({probe.steps / 25 % 2 ? 60 : -60, probe.steps / 40 % 2 ? 60 : 0, 0});
      worst = std::max(worst, std::abs(Distance(payload.Position(), rocket.Object().Position()) - 3));
    };
    RunSteps(600);
    EXPECT_LT(worst, 0.09f);
    EXPECT_NEAR(payload.Position().z, 0, 0.01f);
    EXPECT_GT(rocket.Object().Position().y, 20);
  }
}

TEST_F(RigidbodyTest, ASprungLegGivesByItsLoadAndGoesWhereItsShipIsPut) {
  OpenScene(R"(
- name: Ship
  components: [Rigidbody: {kinematic: true}]
  children:
    - name: Leg
      position: [1, 0, 0]
      components:
        - SphereCollider: {radius: 0.25}
        - Rigidbody: {mass: 0.5}
        - HingeJoint: {connectedBody: .., anchor: [-1, 0, 0], spring: 49.05, damper: 3})");
  // The leg has a body of its own, yet moving its parent before the first step has to take it
  // along, or the spring would start far out of place.
  Named("Ship").SetPosition({50, 20, 0});
  RunSeconds(4);

  // Its weight of 4.905 on an arm of 1 bends the spring by a tenth of a radian.
  EXPECT_THAT(Named("Leg").Position(), IsNear({50.995f, 19.9f, 0}, 0.01f));
}

TEST_F(RigidbodyTest, AShipComesToRestOnSprungLegsHoweverLightTheyAre) {
  for (const char* leg : {"{mass: 0.3, inertia: 0.1}", "{mass: 0.3}", "{mass: 1, inertia: 1}"}) {
    SCOPED_TRACE(leg);
    Physics::SetGravity(kDown * 3.2f);
    // Doubled braces come out as single ones. The two legs share the same body and spring values
    // and differ in position and anchor.
    OpenScene(fmt::format(R"(
- {{position: [0, -0.5, 0], scale: [50, 1, 10], components: [BoxCollider]}}
- name: Ship
  position: [0, 2, 0]
  components: [SphereCollider, Rigidbody: {{mass: 4, inertia: 4, freezePosition: z, freezeRotation: xy}}]
  children:
    - name: Left
      position: [-1.2, -1.2, 0]
      components: [SphereCollider: {{radius: 0.25}}, Rigidbody: {0}, HingeJoint: {{anchor: [0.7, 0.7, 0], {1}}}]
    - position: [1.2, -1.2, 0]
      components: [SphereCollider: {{radius: 0.25}}, Rigidbody: {0}, HingeJoint: {{anchor: [-0.7, 0.7, 0], {1}}}])",
                          leg, "connectedBody: .., spring: 60, damper: 6"));
    RunSeconds(5);
    const PhysicsProbe& left = Probe("Left");
    RunSeconds(2);
    EXPECT_EQ(left.stays, left.steps);
    // With stiff legs the ship would stand at 1.2 + 0.25 = 1.45. The springs give a little, and
    // the range from 1.31 to 1.45 allows for that.
    EXPECT_NEAR(Named("Ship").Position().y, 1.38f, 0.07f);
    EXPECT_THAT(BodyOf("Ship").Velocity(), IsNear(kZero, 0.02f));
  }
}

TEST_F(RigidbodyTest, BadInputIsLoggedAndPoisonsNothing) {
  const std::function<void(Rigidbody&)> mistakes[] = {
      [](Rigidbody& body) {
        body.AddForce({kNaN, 0, 0});
      },
      [](Rigidbody& body) {
        body.AddForce({0, std::numeric_limits<float>::infinity(), 0});
      },
      [](Rigidbody& body) {
        body.AddForceAtPosition(kUp, {kNaN, 0, 0});
      },
      [](Rigidbody& body) {
        body.SetVelocity({0, 0, kNaN});
      },
      [](Rigidbody& body) {
        body.SetAngularVelocity({0, 0, kNaN});
      },
      [](Rigidbody& body) { body.SetMass(0); },
      [](Rigidbody& body) { body.SetDrag(kNaN); },
      [](Rigidbody& body) { body.MoveRotation(Euler(0, 0, kNaN)); },
      [](Rigidbody& body) {
        body.Object().SetPosition({kNaN, 0, 0});
      },
      [](Rigidbody&) {
        Physics::SetGravity({0, kNaN, 0});
      },
  };
  // A box without width and a ball without radius pass without an error, while the speck with
  // scale and mass 0 brings exactly one. Taking it here keeps it out of the counts below.
  OpenScene(kBallOnGround + R"(
- {position: [0, -0.2, 0], components: [BoxCollider: {size: [0, 1, 10], center: [3, 0, 0]}, SphereCollider: {radius: 0}]}
- {name: Speck, position: [5, 1, 0], scale: 0, components: [BoxCollider, Rigidbody: {mass: 0}]})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Speck")));
  for (const auto& mistake : mistakes) {
    SCOPED_TRACE(&mistake - mistakes);
    mistake(BodyOf("Ball"));
    RunSteps(10);
    // Each mistake must be logged once, not again in every one of the ten steps, and the ball must
    // stay at rest. All rounds use the same ball, so damage from one would show in the next.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THAT(Named("Ball").Position(), IsNear({0, 0.5f, 0}, 0.01f));
  }
  EXPECT_TRUE(IsFinite(Named("Speck").Position()));
}

}  // namespace
}  // namespace skyhook
