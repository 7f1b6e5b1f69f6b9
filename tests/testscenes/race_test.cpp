/*
 * Checks the race scene both by flying it with a pilot and by calling the timer directly. The
 * timer's state is static, so the tests read it without finding an object, and it can be read even
 * before the scene is loaded. Opening the race does not start it: that takes the START! button or
 * a call of StartRace.
 */
#include "engine/gui/draw_list.h"
#include "engine/scene/scenes.h"
#include "framework/settings/settings.h"
#include "rescue/state/flight_state.h"
#include "support/game_test.h"
#include "support/pilots/ship_pilot.h"
#include "testscenes/race/race_timer.h"

namespace skyhook {
namespace {

class RaceTest : public GameTest {
 protected:
  void OpenRace() {
    Drive("load ztestonly_race");
    RunFrames(5);
  }
};

TEST_F(RaceTest, IsFlownFromStartToGoalAndStartedAgain) {
  SETTINGS::SetShipType(STATE::SHIPTYPE::TWIN_ENGINE_FIXED_ROTATION_FREE);
  OpenRace();
  Drive("press START!");
  RunFrames();
  ASSERT_TRUE(RaceTimer::RaceIsOn);
  EXPECT_FALSE(DrawList::FindText("START!"));

  ShipPilot pilot(*this);
  pilot.FlyTo({55, 20});
  EXPECT_TRUE(RaceTimer::RaceIsOn);
  pilot.HoverUntil(
      FindObject("Goal")->Position(), [] { return !RaceTimer::RaceIsOn; }, "the goal");
  const float time = RaceTimer::TimeElapsed;
  EXPECT_GT(time, 5);
  RunFrames(10);
  // Compared for equality, since a finished race must not add even one more frame to its time.
  EXPECT_EQ(RaceTimer::TimeElapsed, time);

  Drive("press START!");
  // The second start happens in the same scene, so the time, the place and the speed of the first
  // race must all be reset.
  EXPECT_LT(RaceTimer::TimeElapsed, 0.1f);
  EXPECT_THAT(STATE::goPlayer->Position(), IsNear(FindObject("Start")->Position(), 0.1f));
  EXPECT_LT(Length(ShipPilot::Velocity()), 0.2f);
}

TEST_F(RaceTest, ShowsMinutesAndTenthsAndNeverSixtySeconds) {
  EXPECT_EQ(RaceTimer::TimeString, "<none>");
  OpenRace();
  // The time is rounded to tenths before it is split into minutes: 59.96 becomes 60.0 and so
  // 1:00.0, while 59.94 stays at 0:59.9.
  const std::pair<float, const char*> times[]{
      {5, "Time:0:05.0"}, {75.26f, "Time:1:15.3"}, {59.94f, "Time:0:59.9"}, {59.96f, "Time:1:00.0"}};
  for (const auto& [seconds, text] : times) {
    RaceTimer::TimeElapsed = seconds;
    RunFrames();
    EXPECT_TRUE(DrawList::FindText(text)) << RaceTimer::TimeString;
  }
}

TEST_F(RaceTest, TheGoalCountsOnlyAfterHalfASecond) {
  OpenRace();
  RaceTimer::StartRace();
  RunSeconds(0.4f);
  RaceTimer::EnteredGoal();
  EXPECT_TRUE(RaceTimer::RaceIsOn);
  // Brings the race to about 0.6 seconds, past the half second that the first entry at 0.4 fell
  // short of.
  RunSeconds(0.2f);
  RaceTimer::EnteredGoal();
  EXPECT_FALSE(RaceTimer::RaceIsOn);
}

TEST_F(RaceTest, AWreckCannotStartAndIsReplaced) {
  OpenRace();
  RaceTimer::StartRace();
  RunSeconds(1);
  STATE::YouExplode("test");
  RunFrames(2);
  Drive("press START!");
  EXPECT_FALSE(RaceTimer::RaceIsOn);
  RunUntil([] { return static_cast<bool>(STATE::goPlayer); });
  // Only the second flown before the wreck counts; the wait for the new ship adds nothing.
  EXPECT_NEAR(RaceTimer::TimeElapsed, 1, 0.05);
}

}  // namespace

}  // namespace skyhook
