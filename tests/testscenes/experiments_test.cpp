/*
 * Plays the experimental scenes through the input a user would give, and checks how their objects
 * move and animate. Most tests load a scene, let frames pass and compare positions or speeds with
 * worked-out values, while the cushion test builds a small world of its own for each case.
 */
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/input/input_events.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"
#include "testscenes/flight/chase_cameras.h"
#include "testscenes/flight/hover_mode.h"
#include "testscenes/flight/zarch_fly3.h"

namespace skyhook {
namespace {

using ExperimentsTest = GameTest;

// Each gait must come between 0.98 and 2.02 seconds after the one before. Meanwhile the camera
// moves right by one unit a second.
TEST_F(ExperimentsTest, RoadWorkersGoThroughTheirGaitsAsTheCameraPans) {
  Drive("load ztestonly_roadworker");
  const std::vector<Animator*> workers = FindComponents<Animator>();
  ASSERT_EQ(workers.size(), 2);
  const Vec3 cameraStart = Camera::Main()->Object().Position();
  const float start = Clock::Time();

  for (const char* gait : {"Walk", "Run", "Stand", "Walk"}) {
    const float before = Clock::Time();
    RunUntil([&] { return workers[0]->StateName() == gait; }, gait);
    EXPECT_NEAR(Clock::Time() - before, 1.5, 0.52) << gait;
  }
  EXPECT_GT(workers[1]->Object().Position().x, 0);
  EXPECT_THAT(Camera::Main()->Object().Position(), IsNear(cameraStart + kRight * (Clock::Time() - start), 0.01f));
}

TEST_F(ExperimentsTest, TheEmployeeFollowsTheKeys) {
  Drive("load ztestonly_crewrescuee");
  // The steps build on one another: Space is still held when R is released, so the employee drops
  // back to walking and stands only once Space is up.
  const std::pair<const char*, const char*> steps[]{
      {"down Space", "Walk"}, {"down R", "Run"}, {"up R", "Walk"}, {"up Space", "Stand"}, {"tap W", "Wave"}};
  for (const auto& [command, state] : steps) {
    Drive(command);
    RunFrames(2);
    EXPECT_EQ(FindComponent<Animator>()->StateName(), state) << command;
  }
}

TEST_F(ExperimentsTest, TheCushionPushesByHeightAndOnlyOverTerrain) {
  constexpr float kFrame = Clock::kFrameSeconds;
  const struct {
    const char* layer;
    // The craft starts at a speed of -1. Over terrain the push slows its fall at height 2, is
    // absent at 5, and stops the fall at 0.5. Over another layer there is none even at 2.
    float height;
    float speedBeforeGravity;
  } cases[]{{"Terrain", 2, -1 + 50 * kFrame * 2 / 3}, {"Terrain", 5, -1}, {"Terrain", 0.5f, 0}, {"Default", 2, -1}};
  for (const auto& [layer, height, speed] : cases) {
    OpenScene(fmt::format("- {{name: World, layer: {}, components: [BoxCollider: {{center: [0, -0.5, 0]}}]}}", layer),
              layer);
    auto& craft = SceneObject::Create("Craft").AddComponent<HoverMode>();
    craft.World = FindObject("World");
    craft.Object().SetPosition(kUp * height);
    craft.velocity = kDown;
    RunFrames();
    // Gravity takes 5 units a second squared off the speed first, and damping then scales the
    // result, so the order matters in the expected value.
    EXPECT_NEAR(craft.velocity.y, (speed - 5 * kFrame) * (1 - kFrame), 1e-3) << layer << " at " << height;
  }
}

// The craft keeps its place while the world slides beneath it, so progress is read from the
// world's position.
TEST_F(ExperimentsTest, TheHoverCraftClimbsAHillWithoutMoving) {
  Drive("load ztestonly_hovercraft");
  const HoverMode& craft = *FindComponent<HoverMode>();
  const Vec3 place = craft.Object().Position();
  Drive("down RightArrow");
  RunUntil([&] { return craft.heading > 15; });
  Drive("up RightArrow");
  RunSeconds(1);

  Drive("down UpArrow");
  float highestGround = 0;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    // The ray starts 20 units above the craft, so that it also finds ground that has risen past
    // it. Taking off those 20 leaves the height of the craft above the ground, negative if it were
    // buried.
    const float clearance = Physics::Raycast(place + kUp * 20.0f, kDown).value().distance - 20;
    ASSERT_GT(clearance, 1);
    // Measured from the world's own origin: with the craft at 5, a clearance of 2 and the world at
    // -1, the ground is 4 high.
    highestGround = std::max(highestGround, place.y - clearance - craft.World->Position().y);
  }
  EXPECT_GT(highestGround, 1);
  EXPECT_THAT(craft.Object().Position(), IsNear(place));
  // Flying forwards moves the world backwards, hence the minus sign. The craft has turned right,
  // so the world also drifts to negative x.
  EXPECT_GT(Dot(-craft.World->Position(), craft.Object().Forward()), 200);
  EXPECT_LT(craft.World->Position().x, 0);
}

TEST_F(ExperimentsTest, TheMouseFliesItsCraftAndTheCamerasFollow) {
  // The pointer is placed before the scene loads, so that the later move starts from a known
  // point.
  Input::Post(Input::MouseMoved{{400, 300}});
  Drive("load ztestonly_mousecraft");
  RunFrames();
  const ZarchFly3& craft = *FindComponent<ZarchFly3>();
  const Vec2 before{craft.heading, craft.pitch};
  Input::Post(Input::MouseMoved{{400 + 345.6f, 300 + 76.8f}});
  Input::Post(Input::MouseButtonChanged{true});
  RunSeconds(3);
  // Both axes turn one degree for 3.84 pixels: 345.6 / 3.84 = 90 and 76.8 / 3.84 = 20. The zero
  // only fills the vector up for `IsNear`.
  EXPECT_THAT(Vec3(Vec2(craft.heading, craft.pitch) - before, 0), IsNear({90, 20, 0}, 0.01f));
  EXPECT_EQ(craft.power, 2);
  EXPECT_EQ(craft.EnginePS->rate, 140);
  const Vec3 place = craft.Object().Position();
  EXPECT_GT(place.x, 10);
  EXPECT_GT(place.y, 10);
  EXPECT_NEAR(place.z, 0, 0.5);

  Input::Post(Input::MouseButtonChanged{false});
  RunFrames(25);
  EXPECT_EQ(craft.power, 0);
  // The cameras trail the craft, so they get time to settle before their offset is compared.
  RunSeconds(15);
  const std::vector<Camera*> cameras = FindComponents<Camera>();
  ASSERT_EQ(cameras.size(), 2);
  const Vec3 offset = FindComponent<ZarchCam3>()->offset;
  for (const Camera* camera : cameras) {
    EXPECT_THAT(camera->Object().Position(), IsNear(craft.Object().Position() + offset, 0.5f));
    // A camera that sits at `offset` from the craft and looks at it faces along the reversed
    // offset.
    EXPECT_THAT(camera->Object().Forward(), IsNear(Normalized(-offset), 0.05f));
    EXPECT_EQ(camera->fieldOfView, 50);
    EXPECT_EQ(camera->nearClip, 1);
  }
}

TEST_F(ExperimentsTest, TheTableComesToStandOnFourLegs) {
  Drive("load ztestonly_table");
  // The upward gravity set here has to be replaced by the scene, as the check after eight seconds
  // shows.
  Physics::SetGravity(kUp);
  RunSeconds(8);
  EXPECT_THAT(Physics::Gravity(), IsNear({0, -4.81f, 0}));
  const SceneObject& table = *FindObject("Table");
  EXPECT_THAT(table.Up(), IsNear(kUp, 0.01f));

  std::vector<Vec3> legs;
  for (const SceneObject* child : table.Children()) {
    // Division by the first child's position, component by component, leaves only signs, so the
    // four legs must stand at mirrored corners and in this order.
    if (child->Name() == "Leg") legs.push_back(child->LocalPosition() / table.Child(0).LocalPosition());
  }
  EXPECT_THAT(legs, testing::ElementsAre(kOne, Vec3(-1, 1, 1), Vec3(-1, 1, -1), Vec3(1, 1, -1)));
}

TEST_F(ExperimentsTest, HeldBodiesTurnUntilTheyAreLetFall) {
  const auto hits = testing::Contains("TAKE IT!0.02");
  Drive("load ztestonly_physicstiming");
  const auto& mug = FindObject("Mug")->RequireComponent<Rigidbody>();
  RunSeconds(3);
  EXPECT_THAT(mug.Velocity(), IsNear(kZero, 0.01f));
  EXPECT_GT(mug.AngularVelocity().z, 1);

  Drive("press anti-Gravity");
  RunSeconds(0.2f);
  Drive("press Free-Fall");
  // After the second button the mug must keep its speed, so it coasts instead of speeding up.
  const Vec3 falling = mug.Velocity();
  EXPECT_LT(falling.y, -1.5f);
  RunSeconds(0.2f);
  EXPECT_THAT(mug.Velocity(), IsNear(falling, 0.01f));
  // The message must not have come yet. It is due only after the mug has had time to land.
  EXPECT_THAT(TakeMessages(), testing::Not(hits));
  RunSeconds(3);
  EXPECT_THAT(TakeMessages(), hits);
}

}  // namespace

}  // namespace skyhook
