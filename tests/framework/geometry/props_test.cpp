/*
 * Checks components that fill a scene with props or colliders: along a path, scattered over a
 * plane, or lining a floor. Each test opens a scene with the component in it and measures what was
 * made. Props are templates with a Light, which is how Lamps() finds them again. Since placing is
 * partly random, positions and scales are held against ranges, and only heights along a path are
 * compared exactly.
 */
#include <fmt/core.h>

#include "engine/graphics/light.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/scenes.h"
#include "framework/geometry/generate_circle_colliders.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class PropsTest : public GameTest {
 protected:
  PropsTest() {
    AddData("Lamp.object.yaml", "{scale: 2, components: [Light]}");
    AddData("Lamps.asset.yaml", "{type: SceneObjectCollection, SceneObjects: [Lamp], MasterScaling: 5}");
    AddData("Nothing.asset.yaml", "{type: SceneObjectCollection}");
  }

  static std::vector<SceneObject*> Lamps() {
    std::vector<SceneObject*> lamps;
    for (const Light* light : FindComponents<Light>()) lamps.push_back(&light->Object());
    return lamps;
  }

  /// Props stray only sideways, so their heights tell where on the path they were put.
  std::vector<float> HeightsAlong(const std::vector<int>& waypointHeights, int count, const char* props = "Lamps") {
    // Doubled braces come out of fmt as single ones. The children added below are the waypoints,
    // in the order of the path.
    std::string scene =
        fmt::format("- components: [{{CreateAlongLine: {{Gocs: [{}], TotalCount: {}}}}}]\n  children:\n", props, count);
    for (const int height : waypointHeights) scene += fmt::format("    - position: [0, {}, 0]\n", height);
    OpenScene(scene, fmt::format("line{}", ++scenes_));
    std::vector<float> heights;
    // Rounded to hundredths, so that the heights can be compared with whole numbers for equality.
    for (const SceneObject* lamp : Lamps()) heights.push_back(std::round(lamp->Position().y * 100) / 100);
    return heights;
  }

 private:
  int scenes_ = 0;
};

TEST_F(PropsTest, ALineOfPropsReachesBothEndsAndMirrorsItsSpacingAtABend) {
  using Heights = std::vector<float>;
  // No path, no count or nothing to choose from gives no props, and a single prop goes to the
  // first waypoint.
  EXPECT_EQ(HeightsAlong({0}, 10), Heights{});
  EXPECT_EQ(HeightsAlong({0, 9}, 0), Heights{});
  EXPECT_EQ(HeightsAlong({0, 9}, 5, "Nothing"), Heights{});
  EXPECT_EQ(HeightsAlong({3, 9}, 1), Heights{3});
  // The path is 5 + 7 = 12 long, so four props stand 4 apart. The second is 1 short of the bend,
  // so the third is put 1 past it, at 4 again, and the fourth 4 further on, at 0.
  EXPECT_EQ(HeightsAlong({0, 5, -2}, 4), (Heights{0, 4, 4, 0}));
  // Many spacings here are not exact in floating point, and the rounding must neither lose the
  // last prop nor add another.
  for (int count = 2; count < 30; ++count) EXPECT_EQ(HeightsAlong({0, 7}, count).size(), static_cast<size_t>(count));

  EXPECT_EQ(HeightsAlong({0, 9}, 10), (Heights{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (const SceneObject* lamp : Lamps()) {
    // The lamp's own scale of 2 times the collection's 5 makes 10, varied by up to a fifth either
    // way.
    EXPECT_THAT(lamp->LocalScale().x, AllOf(Ge(8), Le(12)));
    EXPECT_THAT(std::abs(lamp->Position().z), AllOf(testing::Gt(0), Le(0.4f)));
    EXPECT_THAT(lamp->Up(), IsNear(kUp));
  }
}

TEST_F(PropsTest, ScatteredPropsLieInTheirParentsPlane) {
  OpenScene(R"(
- name: Field
  scale: [2, 0.1, 1]
  components: [{RandomizeObjectsInPlane: {ObjectsToCreate: Lamp, MinAndMaxCount: [30, 30]}}]
)");
  ASSERT_EQ(FindObject("Field")->ChildCount(), 30);
  Vec3 reach = kZero;
  for (const SceneObject* lamp : Lamps()) reach = glm::max(reach, glm::abs(lamp->LocalPosition()));
  // The local reach is 5 times the parent's scale, 10 along x and 0.5 along y, with nothing along
  // z. The largest of 30 random values should come near the full reach.
  EXPECT_THAT(reach / Vec3(10, 0.5f, 1), IsNear({0.9f, 0.9f, 0}, 0.15f));
}

TEST_F(PropsTest, ScatteringReportsWhatWasLeftUnset) {
  // The first component has nothing to create and fails with the error. The second only lacks its
  // counts, warns and makes between 5 and 10.
  OpenScene("[{components: [RandomizeObjectsInPlane, {RandomizeObjectsInPlane: {ObjectsToCreate: Lamp}}]}]");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("which object to create")));
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("using defaults!")));
  EXPECT_THAT(Lamps().size(), AllOf(Ge(5u), Le(10u)));
}

TEST_F(PropsTest, CirclesLineAFloorEvenThoughMostRaysMissIt) {
  OpenScene(R"(
- {name: Floor, position: [0, -6, 0], scale: [20, 2, 2], components: [{MeshRenderer: {mesh: Cube}}]}
- {name: Bystander, position: [0, 5, 0], components: [BoxCollider]}
- name: Tool
  position: [0, 1, 0]
  components: [{GenerateCircleColliders: {MeshHoldersToConsider: [/Floor]}}]
  children: [{name: Stale}]
)");
  const SceneObject& holder = FindComponent<GenerateCircleColliders>()->Generate();
  // The floor has a mesh but no collider in the scene, and it must be without one again as soon as
  // Generate returns.
  EXPECT_FALSE(Physics::Raycast(kZero, kDown));
  RunFrames();
  EXPECT_EQ(FindObject("Stale"), nullptr);

  float coveredTo = -10;
  for (const CircleCollider2D* circle : holder.GetComponents<CircleCollider2D>()) {
    EXPECT_NEAR(circle->Offset().y, -6.9f, 0.05f);
    // The circles must come from left to right, starting at the floor's left edge at -10, and each
    // has to begin less than 0.5 past the end of the one before.
    EXPECT_LT(circle->Offset().x - circle->Radius(), coveredTo + 0.5f);
    coveredTo = circle->Offset().x + circle->Radius();
  }
  EXPECT_GT(coveredTo, 9.5f);
}

}  // namespace
}  // namespace skyhook
