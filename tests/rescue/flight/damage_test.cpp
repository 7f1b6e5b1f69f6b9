/*
 * Checks what hurts the ship and what follows: impacts, deadly ground, faults that wait for an
 * acknowledgement, and the explosion itself. A test builds a flight through the fixture, provokes
 * damage either by a real collision or by a direct call, and then reads the outcome from static
 * state such as the impact counter, the warning timer and the list of damage jets. As that state
 * is shared, difficulty is set before the flight is built, and a test with several cases starts a
 * new flight for each.
 */
#include <set>

#include "engine/base/clock.h"
#include "engine/scene/scenes.h"
#include "framework/settings/statistics.h"
#include "rescue/camera/cam_follow.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/damage/damage_manager.h"
#include "rescue/damage/damage_taker.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/failure/mission_failed_overlay.h"
#include "rescue/failure/witticism_factory.h"
#include "rescue/flight/flight_fixture.h"

namespace skyhook {
namespace {

class DamageTest : public FlightTest {
 protected:
  /// A fault in a ship that is too high up to hit anything.
  void FlyWithFault() {
    // 100 * 200 puts the ship at 20000 units, so a later death cannot come from the ground.
    Fly(kTwoEngines, 100 * kHighUp);
    DamageTaker::ApplyStandardBump();
    RunSeconds(0.5f);
  }
};

TEST_F(DamageTest, TheSpeedOfAnImpactDecidesBetweenBumpAndDeath) {
  // The pairs bracket the deadly speed: between 11.8 and 12.3 for CASUAL, between 4.8 and 5.2 for
  // NORMAL.
  const struct {
    Difficulty difficulty;
    float speed;
    bool fatal;
  } cases[] = {{Difficulty::CASUAL, 11.8f, false},
               {Difficulty::CASUAL, 12.3f, true},
               {Difficulty::NORMAL, 4.8f, false},
               {Difficulty::NORMAL, 5.2f, true}};
  for (const auto& [difficulty, speed, fatal] : cases) {
    SETTINGS::SetSkyhookDifficulty(difficulty);
    Fly(kTwoEngines);
    HitGroundAt(speed);
    EXPECT_EQ(STATE::YouAreDead(), fatal) << speed;
    EXPECT_EQ(STATE::GetWicWarning(), !fatal) << speed;
    // A fatal hit is not counted as an impact. The exact 1 for a bump also requires that every new
    // flight starts the counter at 0.
    EXPECT_EQ(STATE::ImpactCounter, fatal ? 0 : 1) << speed;
    EXPECT_NEAR(CamFollow::ShakeAmount, fatal ? 0.4f : 0.485f, 0.015f) << speed;
  }
}

TEST_F(DamageTest, DeadlyGroundKillsByHullOrFootAtAnySpeed) {
  Fly(kTwoEngines);
  // The tag has to be set after Fly, since every flight opens a new scene whose ground is tagged
  // landable.
  FindObject("Ground")->SetTag("deadly");
  HitGroundAt(0.2f);
  EXPECT_TRUE(STATE::YouAreDead());

  Fly(kTwoEngines);
  FindObject("Ground")->SetTag("deadly");
  // Nothing turns this ship over, so it falls upright from height 3 and meets the ground with its
  // feet.
  RunUntil(STATE::YouAreDead, "the feet to touch");
}

TEST_F(DamageTest, LyingOnTheHullWearsItThroughInEightSeconds) {
  Fly(kTwoEngines);
  // Keeps the ship on its hull; if it could tip over, the contact that wears it down might end.
  Body().freezeRotation.z = true;
  HitGroundAt(0.2f);
  // Acknowledges the fault raised by the hit, so that an ignored warning does not cause the death
  // instead.
  Drive("tap Tab");
  RunSeconds(7.5f);
  EXPECT_FALSE(STATE::YouAreDead());
  EXPECT_THAT(DamageManager::DamageJetList, testing::Not(testing::IsEmpty()));
  // 7.5 and 1 more second make 8.5, which brackets the limit of eight.
  RunSeconds(1);
  EXPECT_TRUE(STATE::YouAreDead());
}

TEST_F(DamageTest, AFaultBlocksTheControlsUntilItIsAcknowledged) {
  for (const char* key : {"Tab", "W", "Return"}) {
    FlyWithFault();
    // The thrust key stays down through the whole fault, yet must not count as input until the
    // fault is acknowledged.
    Drive("down UpArrow");
    RunSeconds(2.5f);
    EXPECT_FALSE(SkyhookUIButtons::AnyInputThisFrame);
    ASSERT_EQ(DamageManager::DamageJetList.size(), 1);
    // A Ref turns false once its object is destroyed, which is how the end of the jet is seen
    // below.
    const Ref<SceneObject> jet = DamageManager::DamageJetList.front();

    Drive(std::string("tap ") + key);
    EXPECT_TRUE(SkyhookUIButtons::AnyInputThisFrame);
    RunSeconds(2.1f);
    EXPECT_FALSE(jet);
    EXPECT_THAT(DamageManager::DamageJetList, testing::IsEmpty());
    Drive("up UpArrow");
  }
}

TEST_F(DamageTest, OnlyATouchThatBeginsOnTheButtonAcknowledges) {
  Launch("--flavour touch --size 720x1280");
  const Vec2 button{660, 450};
  FlyWithFault();
  // Finger 0 goes down beside the button and then slides onto it without lifting, which must leave
  // the warning up.
  Touch({100, 450});
  RunFrames(2);
  Touch(button);
  RunFrames(2);
  EXPECT_TRUE(STATE::GetWicWarning());

  // A second finger that starts on the button does acknowledge, even though finger 0 is still
  // resting there.
  Touch(button, 1);
  RunFrames();
  EXPECT_FALSE(STATE::GetWicWarning());
}

TEST_F(DamageTest, AnIgnoredFaultBlowsTheShipUpButNeverInAPause) {
  for (const auto& [difficulty, grace] : {std::pair{Difficulty::CASUAL, 15.0f}, {Difficulty::NORMAL, 5.0f}}) {
    SETTINGS::SetSkyhookDifficulty(difficulty);
    FlyWithFault();
    RunUntil(STATE::YouAreDead, "the explosion");
    // The explosion comes at a varying moment after the grace time: between 15 and 23 for CASUAL,
    // between 5 and 13 for NORMAL.
    EXPECT_THAT(STATE::WarningTimerTime, testing::AllOf(testing::Gt(grace), testing::Lt(grace + 8)));
  }

  FlyWithFault();
  // 50 is far beyond the 13 that NORMAL, still set from the loop, allows, so only the stopped
  // clock keeps the ship whole.
  STATE::WarningTimerTime = 50;
  Clock::SetTimeScale(0);
  RunFrames(100);
  EXPECT_FALSE(STATE::YouAreDead());
}

TEST_F(DamageTest, ADeathCountsOnceAndTheWreckFliesOn) {
  Fly(kTwoEngines, kHighUp);
  // Two aboard and the pilot make the three deaths expected below; the second explosion adds none.
  RescueeFactory::StatisticsRescueesAboard = 2;
  Body().SetVelocity({20, 0, 0});
  RunSeconds(0.5f);
  // The ship stands still at the moment it explodes, so a mean drift of 12 to 24 shows that the
  // wreck takes over the speed of 20 it had before.
  Body().SetVelocity(kZero);
  STATE::YouExplode("first");
  STATE::YouExplode("second");
  RunSeconds(0.5f);

  EXPECT_EQ(Statistics::MissionsFailed(), 1);
  EXPECT_EQ(Statistics::TotalDeaths(), 3);
  EXPECT_EQ(FindComponents<MissionFailedOverlay>().size(), 1);
  // Once the ship is dead, a request to start the mission timer must have no effect.
  STATE::SetMissionTimerRunning(true);
  EXPECT_FALSE(STATE::MissionTimerRunning());

  const std::vector<Rigidbody*> pieces = FindComponents<Rigidbody>();
  ASSERT_EQ(pieces.size(), 26);
  float drift = 0;
  for (const Rigidbody* piece : pieces) drift += piece->Velocity().x / pieces.size();
  EXPECT_NEAR(drift, 18, 6);
}

TEST_F(DamageTest, NoRemarkComesTwiceBeforeAllHaveCome) {
  // The second pass shows that the remarks are dealt anew, again without a repeat, after all 33
  // have come.
  for (int pass = 0; pass < 2; ++pass) {
    std::set<std::string> dealt;
    for (int i = 0; i < 33; ++i) dealt.insert(WitticismFactory::NowYouFunnyToo());
    EXPECT_EQ(dealt.size(), 33);
    EXPECT_TRUE(dealt.contains("\"We fixed the glitch.\""));
  }
}

}  // namespace
}  // namespace skyhook
