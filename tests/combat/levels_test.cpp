/*
 * Plays whole levels with an automatic pilot and checks what a flight leaves behind: score,
 * statistics, unlocked level and the record on a local server. The parameterized test wins each
 * level in turn, and the others provoke one rule each, such as the goal's condition, the barrier,
 * a shot, the edge of the playfield or an empty tank. The pilot throws when a flight fails, so
 * some tests expect an exception and then look at the state to see how the ship died.
 */
#include "combat/combat_test.h"
#include "combat/targets/enemy_damage_taker.h"
#include "combat/targets/ground_crust_mission_item.h"
#include "engine/platform/http.h"
#include "framework/settings/statistics.h"
#include "frontend/scores/global_high_score_table.h"
#include "rescue/employees/rescuee_factory.h"
#include "support/pilots/combat_pilot.h"
#include "support/programs.h"
#include "support/running_server.h"

namespace skyhook {
namespace {

using namespace std::chrono_literals;

// Levels 0 to 6; the count holds only while preview levels are switched on.
constexpr int kLevelsWithPreview = 7;
constexpr int kHostileTakeover = 1;
constexpr int kGlassCeiling = 2;

// Sums the awards of the targets present now, so it has to run before any is destroyed.
int PointsOnOffer() {
  int points = 0;
  for (const AwardScore* award : FindComponents<AwardScore>()) points += award->points;
  return points;
}

class CombatLevelTest : public CombatTest {
 protected:
  /// A stray shot can hit anyone, so the pilot may ask to play again, as a player would.
  void Win() {
    // Allows three flights in all. Only a death earns another one; an error with the ship still
    // alive, or a third death, is passed on.
    for (int triesLeft = 2;; --triesLeft) {
      try {
        return pilot_.FlyLevel();
      } catch (const std::runtime_error&) {
        if (triesLeft == 0 || !STATE::YouAreDead()) throw;
      }
      PlayAgain();
    }
  }

  void PlayAgain() {
    Drive("until text AGAIN");
    Drive("press AGAIN");
    AwaitShip();
  }

  CombatPilot pilot_{*this};
};

class EveryCombatLevelTest : public CombatLevelTest, public testing::WithParamInterface<int> {};

TEST_P(EveryCombatLevelTest, IsWonAndReportedAndUnlocksTheNextForGood) {
  const int level = GetParam();
  // Keeps requests to the local server from going through a proxy set in the environment.
  setenv("no_proxy", "127.0.0.1", 1);
  const TemporaryFolder folder;
  const RunningServer server(folder.Path());
  Launch("--server " + server.Url());
  CBM::Combat::EnableDebugLevels().SetbValue(true);
  CBM::Combat::UnlockedLevel().SetiValue(level);
  COMBAT::SetCombatLevelCursor(level);
  Drive("load combat_newgame");
  RunFrames(3);
  // With nothing unlocked the chooser starts level 0 by itself, so a key is needed only for later
  // levels.
  if (level > 0) Drive("tap Return");
  AwaitShip();
  const int points = PointsOnOffer() + 1000;

  Win();
  EXPECT_TRUE(Shows(fmt::format("SCORE:{}", points)));
  EXPECT_EQ(Statistics::GetCombatModeTotalPlayCount(), 1);

  // Lets the report reach the server before the score is asked for.
  Http::WaitForReplies(10s);
  GlobalHighScoreEntry best;
  GlobalHighScoreTable::RetrieveGlobalHighScore({COMBAT::GetLevelName(level), 0, 0, 0, ""},
                                                [&](const GlobalHighScoreEntry& entry) { best = entry; });
  // The comma first waits for replies, which lets the callback fill `best`, and then tests it.
  // `best` is captured by reference and outlives this wait.
  RunUntil([&] { return Http::WaitForReplies(10s), best.Score != 0; }, "the server's answer");
  EXPECT_EQ(best.Score, points);
  EXPECT_NEAR(best.Time, STATE::MissionElapsedTime, 0.1f);

  Quit();
  // A second process reads the same profile, so the unlocked level must have been saved and not
  // just held in memory. It answers with a quoted string.
  const ProgramRun restart = RunDriver("--profile " + Profile().string(), "cell Combat/UnlockedLevel\n");
  EXPECT_THAT(restart.answers, testing::ElementsAre(fmt::format("\"{}\"", level + 1)));
}

INSTANTIATE_TEST_SUITE_P(, EveryCombatLevelTest, testing::Range(0, kLevelsWithPreview));

TEST_F(CombatLevelTest, TheGoalHintsAndWaitsWhileMarkedTargetsStand) {
  Play(kHostileTakeover);
  pilot_.AwaitShip();
  pilot_.FlyTo({10, 60});
  pilot_.FlyTo({313, 60});
  // Reaches the pad without attacking anything, so the marked targets still stand.
  pilot_.Visit(CombatPilot::GoalPad());
  RunSeconds(3);
  EXPECT_TRUE(Shows("Destroy the marked targets first."));
  EXPECT_FALSE(Scenes::IsOpen("combat_afteractionreport"));
}

TEST_F(CombatLevelTest, TheBarrierKillsWhileItsGeneratorStands) {
  Play(kGlassCeiling);
  pilot_.AwaitShip();
  pilot_.FlyTo({55, 16});
  // The ship should die before it gets below -5. A final height near 6 places the death at the
  // barrier and not down in the crater.
  EXPECT_THROW(pilot_.HoverUntil(
                   {55, -10}, [] { return ShipPilot::Position().y < -5; }, "the crater"),
               std::runtime_error);
  EXPECT_TRUE(STATE::YouAreDead());
  EXPECT_NEAR(STATE::PlayerFinalPosition.y, 6, 2);
}

TEST_F(CombatLevelTest, AShotEndsTheFlightAndPlayAgainStartsTheLevelAfresh) {
  // People left aboard from another mode must not be counted: the deaths below are expected to be
  // 1.
  RescueeFactory::StatisticsRescueesAboard = 5;
  Play(kHostileTakeover);
  pilot_.AwaitShip();
  const size_t targets = FindComponents<GroundCrustMissionItem>().size();
  pilot_.Attack(*FindObject("Cabinet"));
  EXPECT_EQ(Score(), 100);

  const Vec2 inRange = Vec2(FindObject("First gun")->Position()) + Vec2(0, 12);
  const auto loiter = [&] {
    pilot_.FlyTo(inRange);
    pilot_.HoverUntil(
        inRange, [] { return false; }, "the hit");
  };
  EXPECT_THROW(loiter(), std::runtime_error);
  ASSERT_TRUE(STATE::YouAreDead());
  // The ship hovers 12 above the gun, so a death at more than 9 above it happened in the air.
  EXPECT_GT(STATE::PlayerFinalPosition.y, inRange.y - 3) << "it was the ground, not a shot";
  EXPECT_EQ(Statistics::TotalDeaths(), 1);

  // The mission clock must stand still once the pilot is dead.
  const float clock = STATE::MissionElapsedTime;
  RunSeconds(1);
  EXPECT_EQ(STATE::MissionElapsedTime, clock);

  PlayAgain();
  EXPECT_EQ(COMBAT::CombatLevelCursor(), kHostileTakeover);
  EXPECT_EQ(FindComponents<GroundCrustMissionItem>().size(), targets);
  EXPECT_EQ(Score(), 0);
}

TEST_F(CombatLevelTest, LeavingThePlayfieldWarnsAndThenEndsTheFlight) {
  Play(0);
  Drive("down UpArrow");
  Drive("until text RETURN");
  // The key stays down, so the ship keeps leaving; 4.5 seconds after the warning it must still be
  // alive.
  RunSeconds(4.5f);
  EXPECT_FALSE(STATE::YouAreDead());
  Drive("until text MISSION FAILED!");
  Drive("until text MENU");
  Drive("press MENU");
  EXPECT_EQ(Drive("until text CHOOSE LEVEL"), "true");
}

TEST_F(CombatLevelTest, FingersTurnThrustBombAndShoot) {
  Launch("--flavour touch");
  Play(kGlassCeiling);
  Win();
  // `Play` unlocks no more than the level itself, so one more proves the win.
  EXPECT_EQ(COMBAT::UnlockedLevel(), kGlassCeiling + 1);
}

TEST_F(CombatLevelTest, OnTelevisionTheTwoEngineShipRefuelsAndWins) {
  Launch("--flavour tv");
  Play(kHostileTakeover);
  const float tank = Fuel();
  float before = tank;
  int refills = 0;
  // Counts a refill when the fuel was below half in the previous frame and is full in this one.
  // The exchange also stores the present amount for the next frame.
  pilot_.beforeFrame = [&] { refills += std::exchange(before, Fuel()) < tank / 2 && Fuel() == tank; };
  Win();
  EXPECT_GE(refills, 1);
  EXPECT_EQ(COMBAT::UnlockedLevel(), kHostileTakeover + 1);
}

TEST_F(CombatLevelTest, OnTelevisionAnEmptyTankCutsTheEngines) {
  PlayOn("- {name: Rules, components: [CombatConfigureFuel: {FuelAmount: 4}]}", "--flavour tv");
  // The pad is never released, so the fall at the end comes from the empty tank and not from
  // letting go.
  Drive("pad dpup 1");
  RunSeconds(1.1f);
  EXPECT_NEAR(CBM::Combat::PlayerFuelDisplay().fValue(), 0.5f, 0.1f);
  EXPECT_GT(ShipPilot::Velocity().y, 0);
  RunSeconds(8);
  EXPECT_EQ(Fuel(), 0);
  EXPECT_LT(ShipPilot::Velocity().y, 0);
}

}  // namespace
}  // namespace skyhook
