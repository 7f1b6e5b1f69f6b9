/*
 * Checks how rescuees behave on their sites, board the ship and are counted, and which messages
 * follow as sites are cleared. A rescuee is watched through its animation state and position,
 * while the static master list and counts tell how the mission stands. Opening a scene or starting
 * a mission fills that list, so references are taken from it afterwards.
 */
#include <set>

#include "engine/animation/animator.h"
#include "rescue/damage/damage_taker.h"
#include "rescue/mission/mission_fixture.h"
#include "rescue/radar/radar_system.h"

namespace skyhook {
namespace {

using namespace RescueeFactory;
using EmployeesTest = MissionTest;

std::string Doing(const Ref<RescueeController>& rescuee) { return rescuee->RequireComponent<Animator>().StateName(); }

TEST_F(EmployeesTest, AHandPlacedOneWalksAndWavesWithinFiveUnits) {
  // The z of 7 is not kept: the figure walks at z = -3, as checked at the end.
  OpenScene("- {position: [40, 2, 7], components: [RescueeLocationCreator]}");
  ASSERT_EQ(StatisticsRescueesNeedingRescue, 1);
  const Ref<RescueeController> rescuee = MasterRescueeList.at(0);
  EXPECT_EQ(rescuee->Object().Name(), "Rescuee1");

  std::set<std::string> states;
  float leftmost = 40, rightmost = 40;
  // 7200 frames, sampled at every sixth, give the figure time to reach both ends of its walk, 3.5
  // to either side of 40.
  for (int i = 0; i < 1200; ++i) {
    RunFrames(6);
    states.insert(Doing(rescuee));
    leftmost = std::min(leftmost, rescuee->Object().Position().x);
    rightmost = std::max(rightmost, rescuee->Object().Position().x);
  }
  EXPECT_THAT(states, testing::UnorderedElementsAre("Stand", "Walk", "Wave"));
  EXPECT_NEAR(leftmost, 36.5f, 0.1f);
  EXPECT_NEAR(rightmost, 43.5f, 0.1f);
  EXPECT_NEAR(rescuee->Object().Position().y, 2, 1e-3f);
  EXPECT_NEAR(rescuee->Object().Position().z, -3, 0.05f);
}

TEST_F(EmployeesTest, OneRunsToAShipThatHasStoodOnItsSiteForASecondAndGivesUpDuringAFault) {
  Play(Difficulty::CASUAL);
  const Ref<RescueeController> rescuee = MasterRescueeList.at(0);
  // Held separately, since the controller goes at the boarding while the figure stays for a moment
  // longer.
  const Ref<SceneObject> figure = rescuee->Object();
  RunSeconds(8);
  EXPECT_NE(Doing(rescuee), "Run") << "the ship is at home";

  const Vec3 place = figure->Position();
  const float middle = (rescuee->xLeftLimit + rescuee->xRightLimit) / 2;
  // Puts the ship on the far side of the middle, so there is a distance to run. With limits 30 and
  // 40 and the figure at 33, the ship stands at 45.
  SetDownAt({middle + (place.x < middle ? 10 : -10), place.y + 0.3f});
  RunSeconds(0.9f);
  EXPECT_NE(Doing(rescuee), "Run");
  // 0.9 and 0.2 make 1.1 seconds, which brackets the second the ship has to stand.
  RunSeconds(0.2f);
  EXPECT_EQ(Doing(rescuee), "Run");

  // The fault comes in the middle of the run and must stop it; the run can succeed only after Tab
  // has acknowledged the fault.
  DamageTaker::ApplyStandardBump();
  RunUntil([&] { return Doing(rescuee) != "Run"; });
  Drive("tap Tab");
  RunUntil([&] { return !rescuee; }, "the boarding");
  // The controller is gone by now, but the figure still exists and shows how close to the ship it
  // ended.
  EXPECT_NEAR(figure->Position().x, STATE::goPlayer->Position().x, 0.26f);
  EXPECT_THAT(FindComponents<RadarBlip>(), testing::IsEmpty());
  RunSeconds(0.6f);
  EXPECT_FALSE(figure);
  EXPECT_EQ(StatisticsRescueesAboard, 1);
}

TEST_F(EmployeesTest, ClearedSitesAreAnnouncedInTurnAndOnlyTheLastSendsThePlayerHome) {
  Play(Difficulty::NORMAL);
  const auto board = [&](int from, int to) {
    STATE::goPlayer->Move(kUp * 5.0f);  // A ship at rest at home would end the mission.
    // Destroying the controllers takes the place of the boardings. The indexes hold only as long
    // as destroyed entries keep their places in the list.
    for (int i = from; i < to; ++i) Destroy(MasterRescueeList[i]);
    RunSeconds(1.1f);
  };
  // Entries 0 to 3 belong to the first site. Three of them do not clear it, and the fourth does.
  board(0, 3);
  EXPECT_FALSE(Shows("Move onto the next area!"));
  board(3, 4);
  EXPECT_TRUE(Shows("Move onto the next area!"));
  EXPECT_FALSE(Shows("home now!"));
  // Entries 4 to 7 are the second and last site, so the call to go home comes only now.
  board(4, 8);
  EXPECT_TRUE(Shows("Onwards!"));
  EXPECT_TRUE(Shows("Let's get everybody home now!"));

  Play(Difficulty::CASUAL);
  // A new mission must start the count afresh after the eight who went before.
  EXPECT_TRUE(NobodyHasBeenRescued());
  // At CASUAL one rescuee is the whole mission, so a single boarding brings both messages at once.
  board(0, 1);
  EXPECT_TRUE(Shows("Platform cleared!"));
  EXPECT_TRUE(Shows("Return to base!"));
}

}  // namespace
}  // namespace skyhook
