/*
 * Casts rays and overlaps spheres against small scenes and checks which collider is found and how
 * far away it is. The queries must follow changes to objects at once, tell apart the colliders of
 * one body, and stay exact along large boxes and at the seam between two. The last test reads
 * distances and velocities through the text commands of the driver.
 */
#include <nlohmann/json.hpp>

#include "engine/graphics/primitives.h"
#include "engine/physics/physics_fixture.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A ray straight down at x = 0 meets the trigger at 8.5, the hull at 5.5, the foot at 4.25 and the
// ground at 0. The ship is kinematic, so these heights hold while frames run.
const std::string kShaft = R"(
- {name: Gate, position: [0, 8, 0], components: [BoxCollider: {trigger: true}]}
- name: Ship
  position: [0, 5, 0]
  components: [Rigidbody: {kinematic: true}]
  children:
    - {name: Hull, layer: Player, components: [SphereCollider]}
    - {name: Foot, position: [0, -1, 0], components: [SphereCollider: {radius: 0.25}]}
- {name: Ground, layer: Terrain, position: [0, -0.5, 0], scale: [200, 1, 10], components: [BoxCollider]}
)";

class QueryTest : public PhysicsFixture {
 protected:
  static float DepthBelow(Vec3 origin) {
    const auto hit = Physics::Raycast(origin, kDown);
    // A miss gives -1, which cannot be mistaken for a distance.
    return hit ? hit->distance : -1;
  }
};

TEST_F(QueryTest, ARaySeesAColliderAsItIsNow) {
  OpenScene("[{name: Holder}]");
  SceneObject& cube = CreatePrimitive(Primitive::Cube);
  // The direction is 7 long, yet the hit point must come out the same as for a length of 1.
  const auto hit = Physics::Raycast({0.25f, 10, 0}, kDown * 7.f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider.Object(), &cube);
  EXPECT_THAT(hit->point, IsNear({0.25f, 0.5f, 0}, 0.002f));
  EXPECT_THAT(hit->normal, IsNear(kUp, 0.01f));
  // The top of the cube is 9.5 away, just out of reach. The next two rays find nothing either: one
  // has no direction, and the other starts inside the cube.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, kDown, 9.4f));
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, kZero));
  EXPECT_FALSE(Physics::Raycast({0.1f, 0.2f, 0}, kDown));

  const Vec3 origin(0, 10, 0);
  cube.SetParent(Named("Holder"));
  // No frame runs between these changes and the rays, so a query has to take them in by itself.
  Named("Holder").Move(kUp);
  EXPECT_NEAR(DepthBelow(origin), 8.5f, 0.002f);
  // The cube's centre is at height 1. A scale of -4 mirrors it and makes it 4 high, so the top is
  // at 1 + 2 = 3 and the depth is 7. Doubling the box then raises the top to 5.
  Named("Holder").SetLocalScale({1, -4, 1});
  EXPECT_NEAR(DepthBelow(origin), 7, 0.002f);
  cube.RequireComponent<BoxCollider>().SetSize({1, 2, 1});
  EXPECT_NEAR(DepthBelow(origin), 5, 0.002f);
  Named("Holder").SetActive(false);
  EXPECT_EQ(DepthBelow(origin), -1);

  CreatePrimitive(Primitive::Plane).SetLocalScale(Vec3(3));
  // The plane is 10 wide, so scaled by 3 it ends at x = 15, between these two rays.
  EXPECT_NEAR(DepthBelow({14, 10, 0}), 10, 0.002f);
  EXPECT_EQ(DepthBelow({16, 10, 0}), -1);
}

TEST_F(QueryTest, ARayFindsABodysPartsWhereTheBodyHasGone) {
  OpenScene(kShaft);
  Drive("frames 2");
  Named("Ship").SetPosition({20, 5, 0});
  Drive("frames 2");
  const auto hit = Physics::Raycast({20, 10, 0}, kDown);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Object().Name(), "Hull");
  EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
  // The ray runs from 7 to 4 and would cross the hull if it were still at its old place.
  EXPECT_FALSE(Physics::Raycast({0, 7, 0}, kDown, 3));
}

TEST_F(QueryTest, ARayDoesNotSlipBetweenTwoBoxesOrThroughALongOne) {
  OpenScene(R"(
- {position: [-50, -0.5, 0], scale: [100, 1, 10], components: [BoxCollider]}
- {position: [50, -0.5, 0], scale: [100, 1, 10], components: [BoxCollider]}
- {position: [150, 205, 0], scale: [330, 10, 10], components: [BoxCollider]})");
  // This ray falls exactly on the seam between the two boxes.
  EXPECT_NEAR(DepthBelow({0, 50, 0}), 50, 0.05f);
  for (float x = 0.1f; x < 99; x += 0.37f) EXPECT_NEAR(DepthBelow({x, 50, 0}), 50, 0.01f) << x;
  // The rays start 100 below the third box and lean by up to 6 degrees, which shifts them about
  // 10.5 sideways. The box runs from -15 to 315, so they all have to hit it.
  for (float x = 0; x < 300; x += 3.7f) EXPECT_TRUE(Physics::Raycast({x, 100, 0}, Euler(0, 0, x / 50) * kUp)) << x;
}

TEST_F(QueryTest, AFilterPicksAmongTheCollidersEvenOfOneBody) {
  OpenScene(kShaft);
  const auto firstHit = [](const QueryFilter& filter) {
    // A ray that finds nothing throws here, so a wrong filter cannot pass unnoticed.
    return Physics::Raycast({0, 10, 0}, kDown, 20, filter).value().collider.Object().Name();
  };
  EXPECT_EQ(firstHit({}), "Gate");
  EXPECT_EQ(firstHit({.triggers = false}), "Hull");
  // Hull and foot belong to the same body, but the layer is tested for each collider, so leaving
  // out the hull uncovers the foot.
  EXPECT_EQ(firstHit({.layers = ~LayerMask(Layer::Named("Player")), .triggers = false}), "Foot");
  EXPECT_EQ(firstHit({.layers = Layer::Named("Terrain")}), "Ground");

  const QueryFilter terrain{Layer::Named("Terrain")};
  // The sphere reaches down to 0.69 - 0.7 = -0.01 and just touches the ground. At 0.71 it stays
  // 0.01 clear.
  EXPECT_THAT(Physics::OverlapSphere({30, 0.69f, 0}, 0.7f, terrain),
              ElementsAre(Named("Ground").GetComponent<Collider>()));
  EXPECT_THAT(Physics::OverlapSphere({30, 0.71f, 0}, 0.7f, terrain), IsEmpty());
  // A sphere wholly inside the box counts as overlapping.
  EXPECT_EQ(Physics::OverlapSphere({30, -0.5f, 0}, 0.1f).size(), 1u);
  // Hull and foot are both within reach and are listed separately, although they share a body.
  EXPECT_EQ(Physics::OverlapSphere({0, 4.4f, 0}, 0.7f).size(), 2u);
  EXPECT_THAT(Physics::OverlapSphere({0, 4.4f, 0}, 0.7f, terrain), IsEmpty());
}

TEST_F(QueryTest, TheDriverTellsDistancesAndVelocities) {
  Physics::SetGravity(kZero);
  OpenScene(kShaft + R"(
- {position: [9, 9, 0], components: [Rigidbody: {velocity: [1, 2, 0], angularVelocity: [0, 0, 1], angularDrag: 0}]}
- {components: [Rigidbody2D: {velocity: [3, 0], angularVelocity: 45, angularDrag: 0}]})");
  using Json = nlohmann::json;
  // The distance is the one to the ground, past the gate and the ship that stand in between. The
  // direction's length of 2 does not change it.
  EXPECT_NEAR(Json::parse(Drive("ray 0 10 0 -2")).get<float>(), 10, 0.01f);
  EXPECT_EQ(Drive("ray 0 10 0 1"), "null");

  // The kinematic ship comes first in the list, so the moving body has index 1.
  const Json body = Json::parse(Drive("find Rigidbody")).at(1);
  EXPECT_EQ(body["velocity"], Json({1, 2, 0}));
  // The driver gives spin in degrees: 1 radian is 57.296. The 2D body's 45 is in degrees already
  // and passes through unchanged.
  EXPECT_NEAR(body["spin"].get<float>(), 57.296f, 0.01f);
  const Json flat = Json::parse(Drive("find Rigidbody2D")).at(0);
  EXPECT_EQ(flat["velocity"][0], 3);
  EXPECT_NEAR(flat["spin"].get<float>(), 45, 0.01f);
}

}  // namespace
}  // namespace skyhook
