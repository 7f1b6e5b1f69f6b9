/*
 * Runs the level checks once per level, per world and per way of control, by means of
 * parameterised tests. An automatic pilot has to win every listed level in its easiest world, and
 * each level is also opened in the worlds that offer it to see that it builds. The list of levels
 * is written by hand, so a separate test compares it with what the worlds really offer, in both
 * directions.
 */
#include <cctype>
#include <map>

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/open_level.h"
#include "criticalmass/progress/cm_level_score.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/physics/physics.h"
#include "framework/product/product_configuration.h"
#include "support/pilots/rocket_pilot.h"

namespace skyhook {
namespace {

struct Level {
  std::string name;
  // The lowest world that offers the level, which the coverage test below checks.
  int easiestWorld = 0;
};

/// Cases are made before any game runs, so the levels are spelled out; a test below keeps this list whole.
std::vector<Level> AllLevels() {
  std::vector<Level> levels{{"L2 Flat", 1}};
  for (const char* name : {"Tutorial: Basic Flight",
                           "Sine Valley",
                           "Steering Tutorial",
                           "Throttle Tutorial",
                           "Loading Dock",
                           "Coffee Break",
                           "Musical Chairs",
                           "Submarine",
                           "Minor Forest",
                           "Lumpy Interior",
                           "Vertical Peanut",
                           "Toothy",
                           "Narrow!",
                           "Diagonality 1",
                           "Twisty Ear",
                           "Crookedness",
                           "Choice man, choice!",
                           "Grid Cavern 1",
                           "Vector 1",
                           "BMLevel1",
                           "BMLevel2",
                           "Vosk 001",
                           "Underground 1-1",
                           "Tubular 1-1"}) {
    levels.push_back({name});
  }
  for (int picture = 1; picture <= 10; ++picture) levels.push_back({fmt::format("Series 10-{}", picture)});
  return levels;
}

class CMEveryLevelTest : public GameTest, public testing::WithParamInterface<Level> {};

TEST_P(CMEveryLevelTest, IsWonInItsEasiestWorld) {
  const auto& [name, world] = GetParam();
  OpenLevel(*this, LevelNamed(name, world), world);
  EXPECT_TRUE(RocketPilotWins(*this));
}

TEST_P(CMEveryLevelTest, BuildsInEveryWorldThatOffersIt) {
  constexpr float kRoomAtStart = 1;
  ProductConfiguration::SetEnableEverything(true);
  for (int world = 0; world < CMGlobals::MaxWorlds; ++world) {
    for (const CMLevelChoice& level : CMLevelChoice::LevelsOfWorld(world)) {
      // A name that no world offers would pass here without opening anything; the coverage test
      // catches that.
      if (level.humanName != GetParam().name) continue;
      OpenLevel(*this, level, world);
      ASSERT_TRUE(CMGlobals::IsEntireGameReadyToPlay()) << "world " << world;
      // The one collider expected is the rocket's own; a second would mean that something else
      // stands within a unit of the start.
      EXPECT_EQ(Physics::OverlapSphere(CMGlobals::cmlc->starts.front(), kRoomAtStart).size(), 1)
          << "the rocket is not alone at its start in world " << world;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, CMEveryLevelTest, testing::ValuesIn(AllLevels()), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest accepts only letters, digits and underscores in these names, so Series 10-1 becomes
  // Series101. The parameter is unsigned because isalnum is undefined for most negative values.
  std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter); });
  return name;
});

using CMLevelCasesTest = GameTest;

TEST_F(CMLevelCasesTest, CoverEveryLevelThatAnyWorldOffers) {
  ProductConfiguration::SetEnableEverything(true);
  std::map<std::string, int> offered;
  for (int world = 0; world < CMGlobals::MaxWorlds; ++world) {
    // try_emplace keeps the entry already there, and worlds are visited upwards, so the lowest
    // world is what stays.
    for (const CMLevelChoice& level : CMLevelChoice::LevelsOfWorld(world)) offered.try_emplace(level.humanName, world);
  }
  std::map<std::string, int> covered;
  for (const Level& level : AllLevels()) covered[level.name] = level.easiestWorld;
  EXPECT_THAT(covered, testing::ContainerEq(offered));
}

class CMEveryWorldTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(CMEveryWorldTest, SubmarineIsWon) {
  OpenLevel(*this, LevelNamed("Submarine", GetParam()), GetParam());
  EXPECT_TRUE(RocketPilotWins(*this));
}

// Range leaves out its end, so the worlds run from 0 to MaxWorlds - 1.
INSTANTIATE_TEST_SUITE_P(, CMEveryWorldTest, testing::Range(0, CMGlobals::MaxWorlds));

class CMEveryControlTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(CMEveryControlTest, WinsSineValleyWithAllStars) {
  // The launch comes first, so that the level is opened with the controls under test.
  Launch(GetParam());
  const CMLevelChoice level = LevelNamed("Sine Valley", 0);
  OpenLevel(*this, level, 0);
  EXPECT_TRUE(RocketPilotWins(*this));
  EXPECT_EQ(level.score().GetStarCount(), CMGlobals::MaxStars);
}

INSTANTIATE_TEST_SUITE_P(, CMEveryControlTest,
                         testing::Values("--flavour pc", "--flavour tv", "--flavour touch --size 1280x720",
                                         "--flavour touch --size 720x1280 --platform Android"));

}  // namespace
}  // namespace skyhook
