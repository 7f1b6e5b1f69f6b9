/*
 * Builds valleys from many seeds and checks their ground, sites, people, perils and scenery. Most
 * tests call Build, which makes a valley without a ship, and then search the scene by object name
 * or component, or probe the ground with rays. One test repeats the generator's random draws in
 * step with it, so the order of draws is part of what is checked here. The last test needs no
 * scene and examines a Bedrock mesh by itself.
 */
#include <set>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "rescue/mission/mission_fixture.h"
#include "rescue/perils/qelm1.h"
#include "rescue/perils/soda_machine_detonator.h"
#include "rescue/valley/bedrock.h"
#include "rescue/valley/level_maker_space_taxi.h"

namespace skyhook {
namespace {

using LevelMakerSpaceTaxi::FloorPoints;

class ValleyTest : public MissionTest {
 protected:
  /// A valley alone, without ship or scenery.
  void Build(Difficulty difficulty, int seed) {
    SETTINGS::SetSkyhookDifficulty(difficulty);
    OpenScene("- name: Empty");
    // Cleared so that the list holds this valley's employees alone. The seed is set last before
    // Create, so that the valley gets the first draws from it.
    RescueeFactory::ClearRescueeList();
    Random::Seed(seed);
    STATE::goLevel = LevelMakerSpaceTaxi::Create();
  }

  static std::optional<RayHit> Look(Vec3 from, Vec3 direction) {
    // Triggers are left out, so a hit means something solid.
    return Physics::Raycast(from, direction, Physics::kEndless, {.triggers = false});
  }
};

TEST_F(ValleyTest, EveryDifficultyHasItsSitesWithGrassUnderEverybodyAndWallsAllRound) {
  // CASUAL's 67 blocks are two walls of 25, two sites of 6 and a gap of 5. The same sum with sites
  // of 4 blocks gives the lower bounds: 50 + 12 + 10 = 72 and 50 + 16 + 15 = 81. A block is 5
  // long, hence site lengths of 30 and 20. The unknown difficulty 9 is built like EXPERT.
  const struct {
    Difficulty difficulty;
    size_t sites, employees, fewestBlocks, mostBlocks;
    float siteLength;
  } cases[] = {{Difficulty::CASUAL, 2, 1, 67, 67, 30},
               {Difficulty::NORMAL, 3, 8, 72, 100, 20},
               {Difficulty::EXPERT, 4, 12, 81, 123, 20},
               {Difficulty{9}, 4, 12, 81, 123, 20}};
  for (const auto& expected : cases) {
    for (int seed = 0; seed < 6; ++seed) {
      SCOPED_TRACE(fmt::format("difficulty {}, seed {}", static_cast<int>(expected.difficulty), seed));
      Build(expected.difficulty, seed);
      EXPECT_THAT(Named("MakeBox5x1()").size(),
                  testing::AllOf(testing::Ge(expected.fewestBlocks), testing::Le(expected.mostBlocks)));
      EXPECT_EQ(Named("20141227_airport1_blinkingborder_prefab").size(), 1);
      const size_t signs = FindComponents<qelm1>().size();
      EXPECT_LE(signs, 1);
      // Apart from home, each site carries either the sign or a soda machine.
      EXPECT_EQ(signs + Named("sodamachine2_standing_smoking").size(), expected.sites - 1);

      ASSERT_EQ(RescueeFactory::MasterRescueeList.size(), expected.employees);
      for (const auto& rescuee : RescueeFactory::MasterRescueeList) {
        EXPECT_NEAR(rescuee->xRightLimit - rescuee->xLeftLimit, expected.siteLength, 1e-3f);
        // Nobody waits on the home site.
        EXPECT_NE(rescuee->xLeftLimit, STATE::SpaceTaxiHomeLeftX);
        // The ray starts 1 above the employee, so a distance near 1 means feet on the ground.
        const auto ground = Look(rescuee->Object().Position() + kUp, kDown);
        EXPECT_EQ(ground.value().collider.Object().Tag(), "landable");
        EXPECT_NEAR(ground->distance, 1, 0.5f);
      }

      const Vec3 start = STATE::goLevel->FindChild("Starts/LevelMakerSpaceTaxi-Start")->Position();
      EXPECT_NEAR(start.x, STATE::SpaceTaxiHomeRightX - expected.siteLength / 2, 1e-3f);
      // The tolerance leaves room for the slight unevenness of a site's floor.
      EXPECT_NEAR(Look(start, kDown).value().distance, 2.75f, 0.11f);
      // A ray that hits nothing would have found a gap through which the ship could leave the
      // valley.
      for (float degrees = 0; degrees < 360; degrees += 3) {
        EXPECT_TRUE(Look(start, Euler(0, 0, degrees) * kRight)) << degrees;
      }
    }
  }
}

// The body replays the generator's draws for a CASUAL valley after seeding again. Draws whose
// results go unused still have to be made with the same kind of call and at the same point, or all
// later ones shift and the end point no longer matches. A change in the generator's order of draws
// therefore has to be repeated here.
TEST_F(ValleyTest, ASeedStandsForOneValleyBecauseTheDrawsKeepTheirOrder) {
  for (int seed = 0; seed < 8; ++seed) {
    Build(Difficulty::CASUAL, seed);
    Random::Seed(seed);
    Vec2 end(0);
    // Lays one block, 5 long, at the given angle to the horizontal, and moves `end` to its far
    // end.
    const auto lay = [&](int degrees) { end += Vec2(Euler(0, 0, static_cast<float>(degrees)) * kRight * 5.0f); };

    const int firstSiteForSign = Random::Int(0, 2);
    // Negative angles lead downwards: this is the left wall. Beyond 90 degrees a block leans back
    // and makes an overhang.
    for (int i = 0; i < 25; ++i) lay(-Random::Int(20, 110));
    const int home = Random::Int(0, 2);
    for (int site = 0; site < 2; ++site) {
      if (site != home) {
        // The draw inside the expectation is part of the sequence. It happens at sites other than
        // home, before `end` moves on along the site, and keeps the employee 5 away from either
        // end of its 30.
        EXPECT_NEAR(RescueeFactory::MasterRescueeList[0]->Object().Position().x, end.x + Random::Float(5, 25), 1e-3f);
      }
      for (int block = 0; block < 6; ++block) {
        end += Vec2(5, Random::Float(-0.1f, 0.1f));
        if (block == 3 && (site == home || site < firstSiteForSign)) Random::Float(-2, 2);
        if (block == 3 && site != home && site < firstSiteForSign) Random::Int(0, 100);
        // One draw for each block, and two more about half of the time.
        if (Random::Int(0, 100) < 50) Random::Float(-1.5f, 1.5f), Random::Float(-0.5f, 0.5f);
      }
      // A gap follows a site only if another site comes after it.
      if (site == 1) break;
      // The gap is a hill of five blocks: two up, one level and two down, each turned by up to 20
      // degrees.
      for (const int slope : {25, 70, 0, -70, -25}) lay(slope + Random::Int(-20, 20));
    }
    for (int i = 0; i < 25; ++i) lay(Random::Int(20, 110));

    EXPECT_EQ(STATE::homeBaseLSNO, home);
    // The end point is a sum over all the blocks, so one draw missed or added earlier would show
    // here. The tolerance allows for accumulated rounding.
    EXPECT_THAT(Vec3(FloorPoints.back(), 0), IsNear({end, 0}, 1e-2f)) << "seed " << seed;
  }
}

TEST_F(ValleyTest, DifficultyDecidesTreesAndRiggedMachines) {
  const auto count = [&](Difficulty difficulty) {
    std::array<size_t, 3> machinesRiggedTrees{};
    // Twenty valleys are added up, because a single one says little about chances. The 80 trees
    // expected on INSANE are about 4 for each valley.
    for (int seed = 0; seed < 20; ++seed) {
      Build(difficulty, seed);
      machinesRiggedTrees[0] += Named("sodamachine2_standing_smoking").size();
      machinesRiggedTrees[1] += FindComponents<SodaMachineDetonator>().size();
      machinesRiggedTrees[2] += Named("tree1").size() + Named("tree12").size();
    }
    return machinesRiggedTrees;
  };
  EXPECT_THAT(count(Difficulty::CASUAL), testing::ElementsAre(testing::Gt(0), 0, 0));
  const auto [machines, rigged, trees] = count(Difficulty::INSANE);
  EXPECT_NEAR(static_cast<float>(rigged) / machines, 0.67f, 0.2f);
  EXPECT_NEAR(trees, 80, 30);
}

TEST_F(ValleyTest, SeasonalThingsAppearOnlyInTheirSeason) {
  const struct {
    const char* date;
    bool christmas, harvest;
  } cases[] = {{"2026-03-10", false, false}, {"2026-12-20", true, false}, {"2026-10-25", false, true}};
  for (const auto& [date, christmas, harvest] : cases) {
    Launch(fmt::format("--date {}", date));
    // Held, so that every build dresses the crew from the same templates, and so in the same meshes.
    const auto crew = Resources::LoadAll<Template>("Prefabs/Crew");
    bool christmasTrees = false, pumpkins = false;
    std::set<const Mesh*> outfits;
    // One valley may happen to lack a seasonal thing, so the findings of five are gathered before
    // judging.
    for (int seed = 0; seed < 5; ++seed) {
      Build(Difficulty::EXPERT, seed);
      RunFrames(2);
      christmasTrees |= !Named("xmastree_prefab").empty();
      pumpkins |= !Named("20181002_pumpkin1_prefab").empty();
      for (const SceneObject* body : Named("Body"))
        outfits.insert(body->GetComponent<MeshRenderer>()->SharedMesh().get());
    }
    EXPECT_EQ(christmasTrees, christmas) << date;
    EXPECT_EQ(outfits.size(), christmas ? 2 : 1) << date;
    EXPECT_EQ(pumpkins, harvest) << date;
  }
}

TEST_F(ValleyTest, TheSceneryStopsNothingAndDrawsNoneOfTheGamesRandomNumbers) {
  Play(Difficulty::NORMAL);
  SceneObject& scenery = *FindObject("Scenery");
  EXPECT_GT(scenery.ChildCount(), 12);
  EXPECT_THAT(scenery.GetComponentsInChildren<Collider>(), testing::IsEmpty());

  const size_t pieces = scenery.ChildCount();
  Random::Seed(7);
  const float firstDraw = Random::Value();
  // Employees and detonators go first, so that no draw of theirs during the coming frame can be
  // taken for one by the scenery.
  for (const auto& rescuee : RescueeFactory::MasterRescueeList) Destroy(rescuee->Object());
  for (Component* peril : FindComponents<SodaMachineDetonator>()) Destroy(*peril);
  SceneObject& again = Instantiate(scenery);
  Random::Seed(7);
  RunFrames(1);
  // The copy brings the pieces already made and then makes its own set, which proves that the
  // scenery did its work in this frame. The unchanged next draw would otherwise prove nothing.
  EXPECT_EQ(again.ChildCount(), 2 * pieces);
  EXPECT_EQ(Random::Value(), firstDraw);
}

TEST(Bedrock, FacesTheCameraAndFillsAMountainButNotTheAirUnderItsOverhang) {
  // The left wall leans outwards, from (0, 0) up to (-4.5, 15), so there is air below it. At
  // height 2 the wall stands at x = -0.6: the point (-2, 2) is left of that and must stay free,
  // although rock lies above it.
  const std::vector<Vec2> floor{{-15, 0}, {-10, 0}, {-5, 0},  {0, 0},   {-1.5f, 5}, {-3, 10}, {-4.5f, 15},
                                {0, 17},  {5, 17},  {10, 15}, {11, 10}, {12, 5},    {13, 0},  {18, 0}};
  RandomGenerator random(1);
  const Mesh mesh = Bedrock(floor, random).MakeMesh(random);
  const std::vector<Vec3> normals = mesh.Normals();
  ASSERT_EQ(normals.size(), mesh.positions.size());
  for (const Vec3 normal : normals) EXPECT_LT(normal.z, 0);

  const auto covers = [&](Vec2 point) {
    // With corners running clockwise, a point inside a triangle is to the right of all three
    // edges. A point on an edge counts as inside.
    const auto isRightOf = [&](Vec2 from, Vec2 to) { return Cross({to - from, 0}, {point - from, 0}).z <= 0; };
    // Three positions in a row make one triangle.
    for (size_t i = 0; i < mesh.positions.size(); i += 3) {
      const Vec2 a = mesh.positions[i], b = mesh.positions[i + 1], c = mesh.positions[i + 2];
      if (isRightOf(a, b) && isRightOf(b, c) && isRightOf(c, a)) return true;
    }
    return false;
  };
  for (const Vec2 rock : {Vec2(5, 8), Vec2(-2.5f, 13), Vec2(-8, -2), Vec2(5, -5)}) EXPECT_TRUE(covers(rock));
  for (const Vec2 air : {Vec2(-2, 2), Vec2(-3.5f, 8), Vec2(14, 1.5f), Vec2(3, 18)}) EXPECT_FALSE(covers(air));
}

}  // namespace
}  // namespace skyhook
