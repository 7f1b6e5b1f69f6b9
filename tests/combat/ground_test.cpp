/*
 * Checks the ground crust from the built scene's side: which way its slabs face, what they are to
 * physics and to the eye, and how the bombing range sets its pads and targets on them. Two further
 * tests cover the random shift and the blinking of crust pieces. Scenes are written as inline
 * YAML, and positions are compared with values worked out from the points given there.
 */
#include "combat/combat_test.h"
#include "combat/ground/ground_crust_realizer.h"
#include "combat/targets/ground_crust_mission_item.h"
#include "engine/base/clock.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/input/my_layers.h"
#include "rescue/landing/landed_upon_sensor.h"

namespace skyhook {
namespace {

using testing::SizeIs;

class CrustTest : public CombatTest {
 protected:
  /// The side that the top of each slab faces.
  std::vector<Vec3> TopsOf(const std::string& fields, const std::string& points) {
    // Doubled braces come out of the format as single ones; the single pairs take `fields` and
    // `points`.
    OpenScene(fmt::format("- {{components: [GroundCrustRealizer, GroundCrustGizmo: {{{}}}], children: [{}]}}", fields,
                          points));
    std::vector<Vec3> tops;
    for (const BoxCollider* slab : FindComponents<BoxCollider>()) tops.push_back(slab->Object().Up());
    return tops;
  }
};

TEST_F(CrustTest, EachSegmentGetsASlabWhoseTopFacesLeftOfTheWay) {
  using testing::ElementsAre;
  // From x = 0 to 8 the way runs right, so left of it is up. Reversing flips that, and a loop adds
  // the way back, whose slab faces down. A lone point yields a slab only when looped.
  const std::string two = "{position: [0, 0, 0]}, {position: [8, 0, 0]}";
  EXPECT_THAT(TopsOf("", two), ElementsAre(IsNear(kUp)));
  EXPECT_THAT(TopsOf("ReverseDirection: true", two), ElementsAre(IsNear(kDown)));
  EXPECT_THAT(TopsOf("Loop: true", two), ElementsAre(IsNear(kUp), IsNear(kDown)));
  EXPECT_THAT(TopsOf("", two + ", {position: [8, 5, 0]}"), ElementsAre(IsNear(kUp), IsNear(kLeft)));
  EXPECT_THAT(TopsOf("", "{name: Alone}"), SizeIs(0));
  EXPECT_THAT(TopsOf("Loop: true", "{name: Alone}"), SizeIs(1));
  EXPECT_THAT(TopsOf("Loop: true", ""), SizeIs(0));
}

TEST_F(CrustTest, ASlabIsSolidTerrainWithAFlaredLook) {
  TopsOf("", "{position: [10, 4, 0]}, {position: [18, 4, 0]}");
  // The points lie at y = 4 and the top is hit at 4.5, half a unit higher. The ray is cast just
  // short of the end at x = 18.
  const auto hit = Physics::Raycast({17.9f, 20, 0}, kDown, 50, {.layers = MyLayers::Terrain()});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 4.5f, 0.01f);
  // The visible mesh reaches 5 from its middle, beyond the half length of 4, but a ray past the
  // end must find nothing solid there.
  EXPECT_FALSE(Physics::Raycast({18.5f, 20, 0}, kDown));
  EXPECT_FALSE(FindComponent<GroundCrustRealizer>());

  const Mesh& mesh = *FindComponent<MeshRenderer>()->SharedMesh();
  ASSERT_THAT(mesh.positions, SizeIs(12));
  EXPECT_THAT(mesh.positions[2], IsNear({5, 0.5f, 5}));
  EXPECT_THAT(mesh.positions[4], IsNear({-4, -0.5f, -6}));
  // Normals differ between vertices 0, 4 and 8, so the order in which the mesh lists its vertices
  // matters here.
  EXPECT_THAT(mesh.normals[0], IsNear(kUp));
  EXPECT_THAT(mesh.normals[4], IsNear(Normalized(kUp + kBack)));
  EXPECT_THAT(mesh.normals[8], IsNear(kDown));
}

TEST_F(CrustTest, TheRangeStandsOnTheGroundAndHangsWhereThereIsNone) {
  OpenScene(R"(
- {components: [GroundCrustRealizer, GroundCrustGizmo], children: [{position: [0, 2, 0]}, {position: [340, 2, 0]}]}
- components:
    - combatscene_bombing_range_1:
        {GOC_Targets: CombatTargets/BombingRange, PlayerStart: Prefabs/GroundCrustDefaultPlatform_prefab,
         PlayerGoal: Prefabs/Combat/Pads/GoalPad}
)");
  // The crust spans x = 0 to 340 with its top at 2.5. Targets stand at that height, whereas the
  // goal at x = 360 lies past the end and hangs at 55.
  EXPECT_THAT(FindObject("PlayerSpawn")->Position(), IsNear({40, 9.5f, 0}, 0.01f));
  const auto targets = FindComponents<GroundCrustMissionItem>();
  ASSERT_THAT(targets, SizeIs(8));
  EXPECT_THAT(targets.front()->Object().Position(), IsNear({75.56f, 2.5f, 0}, 0.01f));

  const auto pads = FindComponents<LandedUponSensor>();
  ASSERT_THAT(pads, SizeIs(2));
  // Only the second pad may complete the mission; otherwise the ship would win on its starting
  // pad.
  EXPECT_NE(pads[0]->preset, LandedUponPreset::MISSION_COMPLETE);
  EXPECT_EQ(pads[1]->preset, LandedUponPreset::MISSION_COMPLETE);
  EXPECT_THAT(pads[1]->Object().Position(), IsNear({360, 55, 0}, 0.01f));
}

TEST_F(CrustTest, AShiftStaysOnItsOwnAxisAndWithinItsWidth) {
  std::vector<float> shifts;
  for (int i = 0; i < 40; ++i) {
    // The quarter turn points the piece's own x axis along world y, so the shift has to show in y
    // while x stays at 0.
    OpenScene("- {name: Piece, rotation: [0, 0, 90], components: [GroundCrustLateralRandomShift: {Width: 8}]}");
    EXPECT_NEAR(FindObject("Piece")->Position().x, 0, 1e-4f);
    shifts.push_back(FindObject("Piece")->Position().y);
  }
  // A width of 8 allows 4 to either side. Over 40 draws the extremes must fall between 2.6 and 4,
  // which checks both the limit and the spread.
  EXPECT_NEAR(std::ranges::min(shifts), -3.3f, 0.7f);
  EXPECT_NEAR(std::ranges::max(shifts), 3.3f, 0.7f);
}

TEST_F(CrustTest, OnlyAnOnlyChildBlinks) {
  OpenScene(R"(
- {components: [GroundCrustProperties], children: [{name: Lamp}]}
- {components: [GroundCrustProperties], children: [{name: Steady}, {name: Other}]})");
  int litFrames = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    // Counts the frames in which the lamp can be found by name, about half of the 60. A child with
    // a sibling must be there in each.
    litFrames += FindObject("Lamp") != nullptr;
    ASSERT_TRUE(FindObject("Steady"));
  }
  EXPECT_NEAR(litFrames, 30, 2);
}

}  // namespace
}  // namespace skyhook
