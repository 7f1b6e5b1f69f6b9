/*
 * Drops, throws and slides bodies in small scenes and checks which contacts physics reports, how
 * hard they are and where things come to rest. Place makes a still piece, and Throw adds a
 * Rigidbody and a PhysicsProbe that records the hooks. Several tests repeat a throw from slightly
 * shifted starts, so that the hit falls at different moments within a step of 0.02 seconds. Others
 * check that hooks may change the scene in the middle of a hit, and that a run can be repeated
 * exactly.
 */
#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/graphics/primitives.h"
#include "engine/physics/physics_fixture.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The top of the ground lies at height 0, which the expected heights below build on. This text and
// kShip are both list items, so they can be joined into one scene.
const std::string kGround = R"(
- {name: Ground, position: [0, -0.5, 0], scale: [200, 1, 12], components: [BoxCollider]}
)";

// The gear reaches 1.2 + 0.25 = 1.45 below the ship's centre and the hull only 1. The ship
// therefore starts 0.15 above flat ground, and its hull stays 0.45 clear once it stands.
const std::string kShip = R"(
- name: Ship
  position: [0, 1.6, 0]
  components:
    - Rigidbody: {mass: 4, inertia: 4, drag: 0.2, angularDrag: 2, freezePosition: z, freezeRotation: xy}
  children:
    - {name: Hull, components: [SphereCollider: {radius: 1}]}
    - {name: Left, position: [-1.2, -1.2, 0], components: [SphereCollider: {radius: 0.25}]}
    - {name: Right, position: [1.2, -1.2, 0], components: [SphereCollider: {radius: 0.25}]}
)";

class ContactTest : public PhysicsFixture {
 protected:
  static SceneObject& Place(Primitive primitive, Vec3 position, Vec3 scale = kOne) {
    SceneObject& object = CreatePrimitive(primitive);
    object.SetPosition(position);
    object.SetLocalScale(scale);
    return object;
  }

  static PhysicsProbe& Throw(Vec3 position, Vec3 velocity, Primitive primitive = Primitive::Sphere) {
    SceneObject& object = Place(primitive, position);
    object.AddComponent<Rigidbody>().SetVelocity(velocity);
    return object.AddComponent<PhysicsProbe>();
  }

  /// Every position and spin of a heap of random pieces after they have tumbled for a while.
  std::vector<Vec3> Tumble() {
    // Starting anew with the same seed makes the random pieces below equal in both runs that are
    // compared.
    Launch("--seed 7");
    OpenScene(kGround + kShip);
    for (int i = 0; i < 12; ++i)
      Throw(kUp * 6.f + Random::InsideUnitSphere() * 3.f, Random::OnUnitSphere(),
            i % 2 ? Primitive::Cube : Primitive::Sphere);
    RunSeconds(3);
    std::vector<Vec3> state;
    // The order in which the bodies are found is compared too, not just their values.
    for (const Rigidbody* body : FindComponents<Rigidbody>()) {
      state.insert(state.end(), {body->Object().Position(), body->AngularVelocity()});
    }
    return state;
  }
};

TEST_F(ContactTest, AShipOnSteppedBoxesReportsItsGearOnEveryStepAndItsHullNever) {
  for (const float gravity : {0.4f, 3.2f, 9.81f}) {
    for (const float x : {0.0f, 1.05f, 1.2f, 1.45f}) {
      SCOPED_TRACE(fmt::format("gravity {}, x {}", gravity, x));
      OpenScene(kShip);
      Physics::SetGravity(kDown * gravity);
      // The boxes are 5.5 wide but stand 5 apart, so they overlap, and those with odd i are 0.025
      // higher. One raised edge lies at x = 0.25, just where the left gear stands when the ship is
      // at 1.45.
      for (int i = -2; i <= 2; ++i) Place(Primitive::Cube, {i * 5 + 2.5f, -0.5f + 0.025f * (i & 1), 0}, {5.5f, 1, 12});
      Named("Ship").SetPosition({x, 1.6f, 0});
      // This probe is added before the landing, so that a touch of the hull at any time in the run
      // is counted.
      const PhysicsProbe& hull = Probe("Hull");
      RunSeconds(3);

      // These probes come after three seconds of settling, so the landing itself is not among
      // their hits. From here on a hit would mean that a contact was lost and made again.
      const PhysicsProbe &left = Probe("Left"), &right = Probe("Right"), &ship = Probe("Ship");
      RunSeconds(10);
      EXPECT_EQ(left.stays, left.steps);
      EXPECT_EQ(right.stays, right.steps);
      // The ship hears of the contacts of both its gear spheres, hence two for each step. They
      // keep coming even though the body is asleep at the end.
      EXPECT_EQ(ship.stays, 2 * ship.steps);
      EXPECT_THAT(ship.hits, IsEmpty());
      EXPECT_EQ(hull.stays + hull.hits.size(), 0u);
      EXPECT_TRUE(BodyOf("Ship").IsSleeping());
    }
  }
}

TEST_F(ContactTest, EveryKindOfShapeLandsOnceOnEveryOtherAndThenRests) {
  for (const Primitive below : {Primitive::Cube, Primitive::Sphere, Primitive::Plane}) {
    for (const Primitive above : {Primitive::Cube, Primitive::Sphere}) {
      SCOPED_TRACE(NameOf(above) + " on " + NameOf(below));
      OpenScene("[]");
      Physics::SetSleepThreshold(0);
      // Scaled by 4, the cube and the ball reach 2 above their centre, so at height -2 their top
      // lies at 0 like the plane. The piece then falls 0.2 and rests at 0.5 in every case.
      Place(below, below == Primitive::Plane ? kZero : kDown * 2.f, Vec3(4));
      const PhysicsProbe& piece = Throw({0, 0.7f, 0}, kZero, above);
      // Without this a ball on a ball could roll off.
      piece.RequireComponent<Rigidbody>().freezeRotation = {true, true, true};
      RunSeconds(4);
      EXPECT_EQ(piece.hits.size(), 1u);
      // Four seconds are 200 steps, and the fall takes about ten of them.
      EXPECT_GT(piece.stays, 185);
      EXPECT_NEAR(piece.Object().Position().y, 0.5f, 0.02f);
    }
  }
}

TEST_F(ContactTest, AMeshOnABodyIsSolidAndRestsOnAnotherMesh) {
  OpenScene("[]");
  Place(Primitive::Plane, kZero);
  const PhysicsProbe& crate = Throw({0, 2, 0}, kZero, Primitive::Cube);
  // The box has to go first, or it would carry the crate in place of the mesh.
  Destroy(crate.RequireComponent<BoxCollider>());
  crate.Object().AddComponent<MeshCollider>();
  crate.Object().SetLocalScale({2, 3, 2});
  RunSeconds(3);
  EXPECT_NEAR(crate.Object().Position().y, 1.5f, 0.02f);
  // The small sphere lies wholly inside the crate and 1.5 above the plane, so it is found only if
  // the mesh is filled and not just a surface.
  EXPECT_EQ(Physics::OverlapSphere(crate.Object().Position(), 0.1f).size(), 1u);
}

TEST_F(ContactTest, BothSidesOfAHitLearnTheSpeedFromBeforeIt) {
  // At speed 12 a step covers 0.24, and the 25 starts spread over just that distance.
  for (int i = 0; i < 25; ++i) {
    OpenScene(kGround);
    Physics::SetGravity(kZero);
    const PhysicsProbe& ground = Probe("Ground");
    const PhysicsProbe& ball = Throw({3, 1 + i * 0.01f, 0}, kDown * 12.f);
    RunSteps(10);

    ASSERT_EQ(ball.hits.size(), 1u);
    EXPECT_EQ(ball.hits[0].other, "Ground");
    // Each side sees the velocity of the other relative to its own: 0 - (-12) = 12 upwards for the
    // ball, and the opposite for the ground.
    EXPECT_THAT(ball.hits[0].relativeVelocity, IsNear(kUp * 12.f));
    EXPECT_THAT(ball.hits[0].normal, IsNear(kUp, 0.01f));
    EXPECT_THAT(ball.hits[0].point, IsNear({3, 0, 0}, 0.05f));
    ASSERT_EQ(ground.hits.size(), 1u);
    EXPECT_THAT(ground.hits[0].relativeVelocity, IsNear(kDown * 12.f));
    EXPECT_NEAR(ground.hits[0].severity, 12, 0.01f);
  }
}

TEST_F(ContactTest, AFastBallDoesNotPassAThinWall) {
  // The ball covers 1.6 in a step, more than the wall's thickness of 1, and the 32 starts spread
  // over those 1.6. It should touch at x = -0.5 - 0.5 = -1.
  for (int i = 0; i < 32; ++i) {
    OpenScene("[{name: Wall, scale: [1, 40, 10], components: [BoxCollider]}]");
    const PhysicsProbe& ball = Throw({-5 - i * 0.05f, 0, 0}, kRight * 80.f);
    RunSteps(10);
    EXPECT_LT(ball.Object().Position().x, -0.95f);
    ASSERT_FALSE(ball.hits.empty());
    EXPECT_NEAR(ball.hits[0].severity, 80, 0.1f);
  }
}

TEST_F(ContactTest, ASeamDoesNotTurnAGlancingHitIntoAHardOne) {
  for (int i = 0; i < 40; ++i) {
    OpenScene("[]");
    Physics::SetGravity(kZero);
    // The cubes form one flat floor with a seam at every unit. Catching on the side of a cube
    // could give a severity near the sideways speed of 10, while the true approach is 5.
    for (int x = -4; x < 12; ++x) Place(Primitive::Cube, {x, -0.5f, 0}, {1, 1, 10});
    const PhysicsProbe& ball = Throw({i * 0.025f, 0.8f + i * 0.003f, 0}, {10, -5, 0});
    RunSteps(15);
    ASSERT_FALSE(ball.hits.empty());
    for (const auto& hit : ball.hits) EXPECT_LT(hit.severity, 5.3f) << i;
    EXPECT_LT(ball.RequireComponent<Rigidbody>().Velocity().y, 0.3f) << i;
  }
}

TEST_F(ContactTest, ABounceGivesBackTheMeanOfBothMaterials) {
  // The scene refers to this material by name, so it is added first. The ball has no bounce of its
  // own, so the mean is 0.25 and a speed of 3 comes back as 0.75.
  AddData("Bouncy.asset.yaml", "{type: PhysicsMaterial, bounciness: 0.5}");
  for (int i = 0; i < 20; ++i) {
    OpenScene("[{position: [0, -0.5, 0], scale: [9, 1, 9], components: [BoxCollider: {material: Bouncy}]}]");
    Physics::SetGravity(kZero);
    const PhysicsProbe& ball = Throw({0, 0.7f + i * 0.003f, 0}, kDown * 3.f);
    RunSteps(15);
    EXPECT_EQ(ball.hits.size(), 1u);
    EXPECT_NEAR(ball.RequireComponent<Rigidbody>().Velocity().y, 0.75f, 0.01f);
  }
}

TEST_F(ContactTest, AShotWithoutABodyHitsASleepingShip) {
  OpenScene(kGround + kShip);
  RunUntil([] { return BodyOf("Ship").IsSleeping(); });
  const PhysicsProbe& hull = Probe("Hull");
  SceneObject& shot = Place(Primitive::Sphere, {6, 1.6f, 0});
  // The shot has no Rigidbody and is moved by hand at speed 10. The gap to the hull is about 6 - 1
  // - 0.5 = 4.5, which takes 23 of the 25 steps.
  shot.AddComponent<PhysicsProbe>().onStep = [&] { shot.Move(kLeft * 10.f * Clock::kStepSeconds); };
  RunSteps(25);
  ASSERT_EQ(hull.hits.size(), 1u);
  EXPECT_EQ(hull.hits[0].other, "Sphere");
}

TEST_F(ContactTest, ATriggerTellsOfEachEntryOfABodyAndStopsNothing) {
  OpenScene(kGround + R"(
- {name: Gate, position: [0, 1, 0], components: [BoxCollider: {size: [4, 4, 4], trigger: true}]})");
  const PhysicsProbe& gate = Probe("Gate");
  const PhysicsProbe& ball = Throw({0, 5, 0}, kZero);
  RunSeconds(3);
  // The ball comes to rest inside the gate and is still told of once. The ground also reaches into
  // the gate but has no body, so it makes no entry.
  EXPECT_THAT(gate.entries, ElementsAre("Sphere"));
  EXPECT_THAT(ball.entries, ElementsAre("Gate"));
  EXPECT_THAT(gate.hits, IsEmpty());
  EXPECT_NEAR(ball.Object().Position().y, 0.5f, 0.01f);

  ball.Object().SetPosition({0, 5, 0});
  RunSeconds(1);
  EXPECT_THAT(gate.entries, ElementsAre("Sphere", "Sphere"));
}

TEST_F(ContactTest, AHookMayTakeTheSceneApart) {
  // Each deed removes or changes something that the running hit may still involve. The load hangs
  // from the ship by a joint, so destroying either body also takes away one end of that joint.
  const std::function<void()> deeds[] = {
      [] { Destroy(Named("Ship")); },
      [] { Destroy(Named("Ground")); },
      [] { Destroy(Named("Left")); },
      [] { Destroy(BodyOf("Ship")); },
      [] { Destroy(BodyOf("Load")); },
      [] { Named("Ship").SetActive(false); },
      [] { Named("Ground").SetActive(false); },
      [] { Named("Right").SetParent(Named("Ground")); },
      [] { Named("Ground").SetParent(Named("Ship")); },
      [] { BodyOf("Ship").SetKinematic(true); },
      [] { Scenes::Load("fixture"); },
  };
  for (const auto& deed : deeds) {
    OpenScene(kGround + kShip + R"(
- {name: Load, position: [0, 4, 0], components: [SphereCollider, Rigidbody, HingeJoint: {connectedBody: /Ship}]}
- {name: Witness, position: [9, 1, 0], components: [SphereCollider, Rigidbody: {kinematic: true}]})");
    bool done = false;
    Probe("Left").onHit = [&] {
      // Later hits of the same probe must not repeat the deed, as the objects it names may be
      // gone.
      if (std::exchange(done, true)) return;
      deed();
      // Physics has to answer from within the hook, right after the change. The witness is
      // kinematic and hangs in the ray's path, so there is something to hit even without the
      // ground.
      EXPECT_TRUE(Physics::Raycast({9, 5, 0}, kDown));
    };
    RunSeconds(1);
    EXPECT_TRUE(done);
    for (const SceneObject* object : Scenes::AllObjects()) EXPECT_TRUE(IsFinite(object->Position()));
  }
}

TEST_F(ContactTest, TheSameSeedGivesTheSameState) {
  const std::vector<Vec3> first = Tumble();
  // The numbers must match to the last bit, so no tolerance is given.
  EXPECT_EQ(first, Tumble());
}

}  // namespace
}  // namespace skyhook
