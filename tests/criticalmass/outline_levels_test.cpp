/*
 * Builds levels from line segments and spots, and checks the table of such levels, the pieces laid
 * along a wall, the trees, the ground of each world and the dealing of start, payload and goal.
 * Build() opens an empty scene and hands walls and spots to the OutlineBuilder, which returns the
 * level controller with the pieces as its children. Mirroring, piece shapes and roles differ from
 * build to build, so several tests repeat the build and collect what they see in sets.
 */
#include <map>
#include <set>

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/outlines/cm_shedit_level_data.h"
#include "criticalmass/outlines/outline_builder.h"
#include "criticalmass/payload/cm_goal_controller.h"
#include "criticalmass/payload/cm_payload_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using enum CMSpotFlag;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

/// Enough attempts to meet every shape of piece, both mirror images and every deal of the roles.
constexpr int kAttempts = 40;

// With one role per spot nothing is left to lot. The start lies off the middle, so that after
// scaling it is at x = 3 or, in a mirrored build, at x = -3; the tests read the mirroring from
// that.
const std::vector<CMSpot> kThreeSpots{{{2, 4, 0}, START}, {{0, 10, 0}, PAYLOAD}, {{0, 20, 0}, GOAL}};

class OutlineLevelsTest : public GameTest {
 protected:
  CMLevelController& Build(const std::vector<CMLineSegment>& walls, const std::vector<CMSpot>& spots = kThreeSpots) {
    OpenScene("[]");
    return OutlineBuilder::LoadVectorLevel("Test", walls, spots);
  }
};

TEST_F(OutlineLevelsTest, TheTableHoldsElevenLevelsOfKnownSize) {
  struct Row {
    std::string name;
    size_t walls;
    Vec3 low, high;
  };
  const std::vector<Row> rows{{"L2 Flat", 25, {-30.5, -8, 0}, {23.5, 18.5, 0}},
                              {"Submarine", 19, {-24, -9, 0}, {28.5, 29, 0}},
                              {"Minor Forest", 19, {-24, -9, 0}, {28.5, 29, 0}},
                              {"Lumpy Interior", 27, {-28, -10.5, 0}, {29.5, 17.5, 0}},
                              {"Vertical Peanut", 26, {-12, -26.5, 0}, {13, 25.5, 0}},
                              {"Toothy", 40, {-29.5, -44, 0}, {38.5, 35.5, 0}},
                              {"Narrow!", 21, {-11, -31.885965, 0}, {10.5, 19.5, 0}},
                              {"Diagonality 1", 24, {-30.5, -22, 0}, {29, 10, 0}},
                              {"Twisty Ear", 33, {-27.5, -47.5, 0}, {31.5, 25.5, 0}},
                              {"Crookedness", 40, {-28.5, -55, 0}, {40, 40, 0}},
                              {"Choice man, choice!", 30, {-46.5, -36, 0}, {50, 38, 0}}};
  ASSERT_EQ(CMSheditLevelData::AllLevels().size(), rows.size());

  std::map<std::string, std::vector<int>> tagged;
  for (size_t i = 0; i < rows.size(); ++i) {
    const CMSheditLevelDef& level = CMSheditLevelData::AllLevels()[i];
    SCOPED_TRACE(level.levelName);
    EXPECT_EQ(CMSheditLevelDef::Find(rows[i].name), &level);
    EXPECT_EQ(level.lineSegments.size(), rows[i].walls);

    // The bounds start from the origin and take in just the first point of each wall, so the
    // origin counts as inside. The numbers in the rows have to be measured the same way.
    Vec3 low = kZero, high = kZero;
    for (int number = 0; const CMLineSegment& wall : level.lineSegments) {
      low = glm::min(low, wall.a);
      high = glm::max(high, wall.a);
      for (const std::string& tag : wall.stringTags) tagged[level.levelName + ": " + tag].push_back(number);
      ++number;
    }
    EXPECT_THAT(low, IsNear(rows[i].low));
    EXPECT_THAT(high, IsNear(rows[i].high));
  }
  // Walls are numbered from 0, so the 32 of Twisty Ear is the last of its 33 walls.
  EXPECT_EQ(tagged, (decltype(tagged){{"Minor Forest: forest", {5, 6, 7}},
                                      {"Twisty Ear: ds", {32}},
                                      {"Choice man, choice!: ds", {25, 26, 27, 28, 29}}}));
}

TEST_F(OutlineLevelsTest, NamesAndWorldNumbersMatchExactly) {
  EXPECT_EQ(OutlineBuilder::LoadSheditLevel("submarine"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("CMLevelController.LoadSheditLevel(submarine); unable to find that levelName"));

  const auto worldsOf = [](const CMSheditLevelDef& level) {
    std::vector<int> worlds{0, 1, 2, 3, 4};
    std::erase_if(worlds, [&](int world) { return !level.IsUsedInWorld(world); });
    return worlds;
  };
  EXPECT_THAT(worldsOf(*CMSheditLevelDef::Find("L2 Flat")), ElementsAre(1, 2));
  EXPECT_THAT(worldsOf(*CMSheditLevelDef::Find("Toothy")), ElementsAre(0, 1, 2, 3, 4));
  // The entries are compared as they stand: the blank before the 2 keeps it from being world 2,
  // and 13 is neither 1 nor 3.
  EXPECT_THAT(worldsOf({"Untidy", "1, 2,13", {}, {}}), ElementsAre(1));
}

TEST_F(OutlineLevelsTest, EverySpotHasRoomForTheRocketAndItsPayload) {
  constexpr float kRoom = 4;
  for (const CMSheditLevelDef& level : CMSheditLevelData::AllLevels()) {
    // Each build may be mirrored anew, so the sign is read from this one before the level's spots
    // are placed in it.
    const float mirror = Build(level.lineSegments).starts.at(0).x > 0 ? 1 : -1;
    for (const CMSpot& spot : level.spots) {
      const Vec3 place = spot.pos * Vec3(mirror, 1, 1) * OutlineBuilder::kScale;
      // Colliders that bounce are taken as walls; whatever else is at the spot is passed over.
      const QueryFilter walls{.accept = [](const Collider& collider) { return collider.GetMaterial().bounciness > 0; }};
      EXPECT_THAT(Physics::OverlapSphere(place, kRoom, walls), IsEmpty()) << level.levelName;
    }
  }
}

TEST_F(OutlineLevelsTest, AWallIsLinedFromEndToEndWithoutAGapAndMirroredWithTheSpots) {
  constexpr float kPayloadRadius = 0.5f;
  std::set<float> mirrors;
  std::set<const Mesh*> shapes;
  // Held, so that every build lines its walls with the same gem.
  const auto gem = Resources::Find<Template>("CM/Prefabs/20160705_gem_4_sided_prefab");
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    CMLevelController& level = Build({{{-10, 0, 0}, {10, 0, 0}}});
    const float mirror = level.starts.at(0).x / 3;
    mirrors.insert(mirror);
    EXPECT_EQ(level.starts[0].y, 6);

    const std::vector<SceneObject*> pieces = level.Object().Children();
    // The wall's x of -10 becomes -15 at the scale of 1.5, and 15 when mirrored.
    EXPECT_THAT(pieces.front()->Position(), IsNear({-15 * mirror, 0, 0}));
    EXPECT_THAT(pieces.back()->Position(), IsNear({15 * mirror, 0, 0}));
    const Mesh* shape = pieces.front()->RequireComponent<MeshRenderer>().SharedMesh().get();
    shapes.insert(shape);
    for (const SceneObject* piece : pieces) {
      EXPECT_EQ(piece->RequireComponent<MeshRenderer>().SharedMesh().get(), shape);
      EXPECT_EQ(&piece->RequireComponent<Collider>().GetMaterial(), level.pm.get());
    }
    // A ball of the payload's size touches something at each quarter unit, so it finds no gap to
    // slip through.
    for (float x = -15; x < 15; x += 0.25f) ASSERT_FALSE(Physics::OverlapSphere({x, 0, 0}, kPayloadRadius).empty());
  }
  EXPECT_THAT(mirrors, ElementsAre(-1, 1));
  EXPECT_EQ(shapes.size(), 3);

  // A wall without length still gets one piece.
  EXPECT_EQ(Build({{{0, 2, 0}, {0, 2, 0}}}).Object().ChildCount(), 1);
}

TEST_F(OutlineLevelsTest, EachWorldHasGroundOfItsOwn) {
  std::map<const Material*, std::set<int>> worldsOf;
  for (int world = 0; world < CMGlobals::MaxWorlds; ++world) {
    CMGlobals::SetWorldCursor(world);
    for (const Renderer* piece : Build({{{-40, 0, 0}, {40, 0, 0}}}).Object().GetComponentsInChildren<Renderer>()) {
      worldsOf[piece->SharedMaterial().get()].insert(world);
    }
  }
  // Since a material belongs to one world, more materials than worlds means that some world mixes
  // several.
  EXPECT_GT(worldsOf.size(), CMGlobals::MaxWorlds);
  for (const auto& [material, worlds] : worldsOf) EXPECT_EQ(worlds.size(), 1) << material->Name();
}

TEST_F(OutlineLevelsTest, UprightTreesGrowOnEveryFewPiecesOfAForestWall) {
  for (int attempt = 0; attempt < kAttempts / 4; ++attempt) {
    const CMLevelController& level =
        Build({{{-40, 0, 0}, {40, 0, 0}, "ds,rainforest"}, {{-40, 30, 0}, {40, 30, 0}, "ds,Forest"}});
    std::vector<int> planted;
    for (const SceneObject* piece : level.Object().Children()) {
      if (piece->ChildCount() == 0) continue;
      const SceneObject& tree = piece->Child(0);
      // The tag "rainforest" contains the word that is looked for and "Forest" does not, as case
      // counts. So trees are expected at height 0, on the first wall, and none at 45, on the
      // second.
      EXPECT_THAT(tree.Position(), IsNear({piece->Position().x, 0, 0}));
      // A unit step along the tree's axes is a unit step in the world, so the turn and size of the
      // piece are not passed on.
      EXPECT_THAT(tree.ToWorld(kOne) - tree.Position(), IsNear(kOne, 1e-3f));
      planted.push_back(piece->SiblingIndex());
    }
    // Six or more trees give at least five distances to check.
    ASSERT_GT(planted.size(), 5);
    for (size_t i = 1; i < planted.size(); ++i) EXPECT_THAT(planted[i] - planted[i - 1], AllOf(Ge(4), Le(7)));
  }
}

TEST_F(OutlineLevelsTest, EachRoleGetsASpotOfItsOwnByLot) {
  constexpr CMSpotFlag kAny = START | PAYLOAD | GOAL;
  struct Case {
    std::vector<CMSpotFlag> flags;
    std::set<std::string> deals;  ///< the spots of start, payload and goal
  };
  // In the last case the goal fits spot 0 alone, which leaves spot 1 for the payload and spot 2
  // for the start. Dealing spot 0 to the start first would leave the goal without one.
  for (const auto& [flags, expected] : std::vector<Case>{
           {{kAny, kAny, kAny}, {"012", "021", "102", "120", "201", "210"}},
           {{START | GOAL, PAYLOAD, START | GOAL}, {"012", "210"}},
           {{START, PAYLOAD, PAYLOAD, GOAL, GOAL}, {"013", "014", "023", "024"}},
           {{kAny, START | PAYLOAD, START}, {"210"}},
       }) {
    std::vector<CMSpot> spots;
    // A spot's height is its number, which mirroring leaves alone: spot 2 ends up at height 3 and
    // is read back as 2.
    for (const CMSpotFlag flag : flags) spots.push_back({kUp * static_cast<float>(spots.size()), flag});
    const auto numberOf = [](Vec3 place) { return std::to_string(std::lround(place.y / OutlineBuilder::kScale)); };

    std::set<std::string> deals;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const CMLevelController& level = Build({}, spots);
      ASSERT_EQ(level.starts.size() + level.payloads.size() + level.goals.size(), 3);
      deals.insert(numberOf(level.starts.at(0)) + numberOf(level.payloads.at(0)->Object().Position()) +
                   numberOf(level.goals.at(0)->Object().Position()));
    }
    EXPECT_EQ(deals, expected);
  }
}

TEST_F(OutlineLevelsTest, ARoleWithoutASpotIsLeftOut) {
  const CMLevelController& level = Build({}, {{kZero, PAYLOAD}, {kUp, GOAL}});
  EXPECT_THAT(level.starts, IsEmpty());
  EXPECT_EQ(level.goals.size(), 1);
  // The lack of a start is reported once, and the other two roles are still dealt.
  EXPECT_THAT(TakeErrors(), ElementsAre("MakeNextCMSpotFromList... FAIL!"));
  EXPECT_THAT(TakeWarnings(), testing::Contains("first_count: starts:0  payloads:1  goals:1"));
}

}  // namespace
}  // namespace skyhook
