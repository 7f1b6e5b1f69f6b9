/*
 * Checks generated geometry: the ribbon of ground with its landing sites, text made of textured
 * quads, and the walls of zigzag tunnels. The ribbon tests read the segments and objects that the
 * level maker leaves in shared state, and compare them with colliders, meshes and employees. Where
 * the generator varies its output, the tests check ranges and relations instead of fixed values.
 */
#include "engine/base/format.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "rescue/employees/level_colorizer_from_rescuee.h"
#include "rescue/state/flight_state.h"
#include "support/game_test.h"
#include "testscenes/glyphs/glyph_factory.h"
#include "testscenes/ribbon/level_maker_ribbon_of_ground.h"
#include "testscenes/tunnel/ztestonly_tunnelrunner.h"

namespace skyhook {
namespace {

namespace Ribbon = LevelMakerRibbonOfGround;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

const Mesh& MeshOf(const SceneObject& object) { return *object.RequireComponent<MeshRenderer>().SharedMesh(); }

class RibbonTest : public GameTest {
 protected:
  // The pieces keep the order of the children, which lets the tests find piece k of a site at
  // index 4 * site + k.
  static std::vector<SceneObject*> LandingPieces() {
    std::vector<SceneObject*> pieces = Ribbon::goFixed->Children();
    std::erase_if(pieces, [](const SceneObject* piece) { return piece->Tag() != "landable"; });
    return pieces;
  }
};

TEST_F(RibbonTest, IsAnUnbrokenChainWhoseCollidersCarryItsSurface) {
  Drive("load ztestonly_ribbonground");
  const auto& segs = Ribbon::linesegs;
  // The last entry is not counted. Four stretches of 10 to 29 segments on top of 70 give 110 to
  // 186.
  EXPECT_THAT(segs.size() - 1, AllOf(Ge(70 + 4 * 10), Le(70 + 4 * 29)));
  EXPECT_THAT(segs.front().origin, IsNear(kZero));
  for (size_t i = 0; i + 1 < segs.size(); ++i) {
    EXPECT_THAT(segs[i + 1].origin, IsNear(segs[i].End()));
    EXPECT_NEAR(Length(segs[i].length), 5, 1e-4);
    // The rise is at most as large as the run, so a segment climbs or falls by no more than 45
    // degrees.
    EXPECT_LE(std::abs(segs[i].length.y), segs[i].length.x + 1e-4);
    // The ray starts one unit above the middle of the segment, so a distance of 1 means that the
    // collider's top lies on the line.
    const auto ground = Physics::Raycast(segs[i].origin + segs[i].length / 2.0f + kUp, kDown);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->distance, 1, 0.01);
    EXPECT_EQ(ground->collider.Object().Name(), Format("BoxCollider:{0}", i));
    // The boxes are 5.5 long on segments of 5, so that neighbours overlap and leave no gap at a
    // bend.
    EXPECT_THAT(ground->collider.Object().LocalScale(), IsNear({5.5f, 1, 11}));
  }
  EXPECT_EQ(Drive("cell CurrentLevelIdentifier"), "\"LevelMakerRibbonOfGround\"");
}

TEST_F(RibbonTest, HasAnEmptyHomeAndThreeSitesOfFourEmployees) {
  // Any value but 0 will do, to show that `Create` sets it back.
  STATE::homeBaseLSNO = 2;
  Ribbon::Create();
  const std::vector<SceneObject*> pieces = LandingPieces();
  const auto watchers = FindComponents<LevelColorizerFromRescuee>();
  // The home and three sites, of four pieces each.
  ASSERT_EQ(pieces.size(), 16);
  ASSERT_EQ(watchers.size(), 4);

  // The home begins at segment 25. Four pieces of 5 make it 20 wide, so the start at + 10 is over
  // its middle.
  const Vec3 home = Ribbon::linesegs[25].origin;
  EXPECT_EQ(STATE::homeBaseLSNO, 0);
  EXPECT_FLOAT_EQ(STATE::SpaceTaxiHomeLeftX, home.x);
  EXPECT_FLOAT_EQ(STATE::SpaceTaxiHomeRightX, home.x + 20);
  EXPECT_THAT(Ribbon::goStarts->Child(0).Position(), IsNear(home + Vec3(10, 3, 0)));

  for (size_t site = 0; site < watchers.size(); ++site) {
    // From the centre of the first piece to its upper left corner. The centre of the fourth is
    // then 3 * 5 + 2.5 = 17.5 to the right and 0.5 below, so the site is level.
    const Vec3 left = pieces[4 * site]->Position() + Vec3(-2.5f, 0.5f, 0);
    EXPECT_THAT(pieces[4 * site + 3]->Position(), IsNear(left + Vec3(17.5f, -0.5f, 0), 1e-3f));
    // The home has nobody to watch, and counts as tripped from the beginning.
    EXPECT_EQ(watchers[site]->tripped, site == 0);
    EXPECT_EQ(watchers[site]->RescueesToMonitor.size(), site == 0 ? 0 : 4);
    for (const Ref<RescueeController>& employee : watchers[site]->RescueesToMonitor) {
      const Vec3 place = employee->Object().Position() - left;
      EXPECT_THAT(place.x, AllOf(Ge(5), Le(15)));
      // The x value varies, so it is compared with itself here and only y and z are tested. The
      // line above bounds x to the middle half of the site.
      EXPECT_THAT(place, IsNear({place.x, 0.5f, -3}));
      EXPECT_NEAR(employee->xLeftLimit, left.x, 1e-3);
      EXPECT_NEAR(employee->xRightLimit, left.x + 20, 1e-3);
    }
  }
}

TEST_F(RibbonTest, TakesLargerCountsAsTheyAreAndFollowsTheSineWithoutJitter) {
  STATE::numLandingSites = 5;
  STATE::landingSiteWidth = 7;
  // Equal limits leave the jitter no range to vary in.
  Ribbon::maxAngularJitter = Ribbon::minAngularJitter;
  Ribbon::Create();
  EXPECT_EQ(LandingPieces().size(), 35);
  // Half of seven pieces is rounded down to three, and 3 * 5 = 15.
  EXPECT_NEAR(Ribbon::goStarts->Child(0).Position().x, STATE::SpaceTaxiHomeLeftX + 15, 1e-3);

  const auto slope = [](int i) { return Ribbon::linesegs[i].length.y / Ribbon::linesegs[i].length.x; };
  // Only the stretch before the home at segment 25 is compared, since the sites are level and
  // break the curve.
  for (int i = 1; i < 25; ++i) EXPECT_LE(std::abs(slope(i) - slope(i - 1)), 0.2f);
}

TEST_F(RibbonTest, SweepsItsProfileInFrontOfABackdropThatCoversIt) {
  SceneObject& level = Ribbon::Create();
  const Mesh& mesh = MeshOf(*level.FindChild("Fixed/RibbonChunk"));
  const size_t rings = Ribbon::linesegs.size();
  ASSERT_EQ(mesh.positions.size(), 13 * rings);
  // Thirteen points on a ring make twelve strips, so two neighbouring rings are joined by 24
  // triangles of three indices. Vertex 13 is the first of the second ring, as the indices below
  // show.
  ASSERT_EQ(mesh.indices.size(), 3 * 24 * (rings - 1));
  EXPECT_THAT(std::span(mesh.indices).first(6), ElementsAre(0, 1, 13, 13, 1, 14));
  EXPECT_THAT(TakeMessages(), testing::Contains(testing::MatchesRegex("0.50, 0.6., 0.75, .* 2.00, ")));
  EXPECT_THAT(Vec3(mesh.uvs[13 * 12 + 6], 0), IsNear({1, 1.25f, 0}, 1e-3f));
  // Ring 26 lies within the level home, so the normal at the middle of its profile points up.
  EXPECT_GT(mesh.normals[13 * 26 + 6].y, 0.99f);

  const Vec3 slope = Ribbon::linesegs[0].length;
  // The first ring leans by a fifth of the slope of its segment, which shifts the profile's last
  // point sideways as well as down.
  const float tilt = std::atan2(slope.y, slope.x) / 5;
  EXPECT_THAT(mesh.positions[12], IsNear({-20.06f * std::sin(tilt), 20.06f * std::cos(tilt), 14.96f}));

  const SceneObject& backdrop = *level.FindChild("Fixed/BackDrop");
  const Bounds covered = backdrop.RequireComponent<MeshRenderer>().WorldBounds();
  EXPECT_THAT(backdrop.Up(), IsNear(kBack));
  // Both corners have the same z, so the backdrop is flat. It lies 0.2 behind the farthest point
  // of the profile, at 14.96, and spans the mesh in x and y.
  EXPECT_THAT(covered.min, IsNear({Vec2(mesh.CalculateBounds().min), 15.16f}, 0.01f));
  EXPECT_THAT(covered.max, IsNear({Vec2(mesh.CalculateBounds().max), 15.16f}, 0.01f));
}

TEST_F(RibbonTest, AClickReplacesTheLevelAndNumbersOn) {
  Drive("load ztestonly_ribbonground");
  const Ref<SceneObject> first = STATE::goLevel;
  const size_t used = Ribbon::linesegs.size();
  Drive("click 640 360");
  // The reference turns false once its object is destroyed, which shows that the old level is
  // really gone.
  EXPECT_FALSE(first);
  EXPECT_EQ(STATE::goLevel->FindChild("Fixed")->Child(0).Name(), Format("BoxCollider:{0}", used));
}

using GlyphTest = GameTest;

TEST_F(GlyphTest, TheSceneSpellsItsWordInQuadsFromTheSheet) {
  Drive("load ztestonly_text1");
  const Mesh& mesh = MeshOf(*Scenes::ActiveRoot().Children().back());
  // Four characters with four corners and six indices each. The last quad therefore starts at
  // vertex 12, and is 0.8 wide and 1.4 high around x = 3.
  ASSERT_EQ(mesh.positions.size(), 16);
  ASSERT_EQ(mesh.indices.size(), 24);
  EXPECT_THAT(std::span(mesh.positions).last(4), ElementsAre(IsNear({2.6f, -0.7f, 0}), IsNear({3.4f, -0.7f, 0}),
                                                             IsNear({2.6f, 0.7f, 0}), IsNear({3.4f, 0.7f, 0})));
  EXPECT_THAT(std::span(mesh.indices).last(6), ElementsAre(12, 14, 13, 14, 15, 13));
  EXPECT_THAT(mesh.normals, testing::Each(IsNear(kBack)));
}

TEST_F(GlyphTest, EachCharacterTakesItsCellOfOneSharedSheet) {
  const SceneObject& empty = GlyphFactory::MakeText("");
  EXPECT_THAT(MeshOf(empty).positions, testing::IsEmpty());

  // The cells follow from the character code less 32, in rows of twelve counted down from 11. "F"
  // is 70, and 38 = 3 * 12 + 2 gives column 2, row 8. A line break is 10, and -22 gives remainder
  // -10 and quotient -1, so it falls outside the sheet at row 12.
  const std::pair<const char*, Vec3> cells[]{
      {"F", {2, 8, 0}}, {" ", {0, 11, 0}}, {"¯", {11, 0, 0}}, {"\n", {-10, 12, 0}}};
  for (const auto& [text, cell] : cells) {
    const SceneObject& glyph = GlyphFactory::MakeText(text);
    ASSERT_EQ(MeshOf(glyph).uvs.size(), 4) << text;
    // Multiplying by 12 turns texture coordinates into cells, and the opposite corner must be
    // exactly one cell farther on.
    EXPECT_THAT(Vec3(MeshOf(glyph).uvs[0] * 12.0f, 0), IsNear(cell));
    EXPECT_THAT(Vec3(MeshOf(glyph).uvs[3] * 12.0f, 0), IsNear(cell + Vec3(1, 1, 0)));
    // The text without characters serves as the reference: sharing its material means sharing one
    // sheet.
    EXPECT_EQ(glyph.GetComponent<Renderer>()->SharedMaterial(), empty.GetComponent<Renderer>()->SharedMaterial());
  }
  RunFrames();
}

using TunnelTest = GameTest;

TEST_F(TunnelTest, WallsInTheOutsideOfABendAndBothSidesOfALeg) {
  SceneObject& room = SceneObject::Create("Room");
  ztestonly_tunnelrunner::TunnelCursor cursor;
  cursor.Turn(room, 30);
  cursor.Go(room, 20);
  cursor.Turn(room, -30);

  // In the order of creation: two pieces for a turn, three for a leg, two for the turn back. The
  // outer wall of a bend stands at 15 degrees, halfway between the headings 0 and 30, and the
  // walls of a leg of 20 are 1.2 longer than it.
  const struct {
    Vec3 position;
    float angle;
    Vec3 scale;
  } pieces[]{
      {{6.529f, 3.622f, 0}, 15, {1, 8.7f, 10.5f}},
      {kZero, 0, kOne},
      {{-5.971f, 12.282f, 0}, 0, kOne},
      {{0.525f, 16.032f, 0}, 30, {1, 21.2f, 11}},
      {{-12.466f, 8.532f, 0}, 30, {1, 21.2f, 11}},
      {{-18.436f, 20.815f, 0}, 15, {1, 8.7f, 10}},
      {{-10.971f, 20.943f, 0}, 0, kOne},
  };
  ASSERT_EQ(room.ChildCount(), std::size(pieces));
  for (int i = 0; i < room.ChildCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THAT(room.Child(i).Position(), IsNear(pieces[i].position, 0.005f));
    EXPECT_NEAR(room.Child(i).EulerAngles().z, pieces[i].angle, 0.01);
    EXPECT_THAT(room.Child(i).LocalScale(), IsNear(pieces[i].scale));
  }
}

TEST_F(TunnelTest, RoomsZigzagOverFourOrFiveLegs) {
  constexpr int kPiecesPerLeg = 5;
  // The rooms vary, so a number of them are tried.
  for (int i = 0; i < 20; ++i) {
    ztestonly_tunnelrunner::TunnelCursor cursor;
    const SceneObject& room = ztestonly_tunnelrunner::DoOneRoom(cursor);
    ASSERT_THAT(room.ChildCount(), testing::AnyOf(4 * kPiecesPerLeg, 5 * kPiecesPerLeg));
    float heading = 0;
    for (int leg = 0; leg < room.ChildCount() / kPiecesPerLeg; ++leg) {
      // The last of a leg's five pieces is a side wall, so its angle is the heading of the leg.
      const SceneObject& wall = room.Child(kPiecesPerLeg * (leg + 1) - 1);
      const float turn = DeltaAngle(heading, wall.EulerAngles().z);
      // Turns alternate, left on even legs and right on odd ones. Flipping the sign of the odd
      // ones lets one range serve for both, and rounding absorbs the small errors of the angles.
      EXPECT_THAT(std::round(leg % 2 == 0 ? turn : -turn), AllOf(Ge(20), Le(39)));
      // Taking off the 1.2 by which a wall outreaches its leg gives the leg's length.
      EXPECT_THAT(std::round(wall.LocalScale().y - 1.2f), AllOf(Ge(14), Le(25)));
      heading += turn;
    }
  }
}

}  // namespace

}  // namespace skyhook
