/*
 * Checks a rescue mission from its score and description through its start and the ship's death to
 * the win at home. The first two tests build no valley: they write settings and STATE directly,
 * then read back what STATE works out. The other two load the playing scene through Play and watch
 * the clock, the texts and the open scene. SETTINGS and STATE are shared by all four, so each loop
 * sets again whatever its next round depends on.
 */
#include "cubby/cbm.h"
#include "framework/product/product_configuration.h"
#include "framework/settings/statistics.h"
#include "rescue/damage/damage_taker.h"
#include "rescue/mission/mission_fixture.h"
#include "rescue/mission/score.h"
#include "rescue/radar/radar_system.h"
#include "rescue/ship/pogo_brake.h"

namespace skyhook {
namespace {

// Row one: 2,000,000 points / 100 s = 20,000, plus 2,500 for flying without the brake, less 1,000
// for each of 2 impacts, makes 20,500. The other rows try the edges: 380,952.38 is cut to a whole
// number, a time of 10 s scores nothing while 10.5 s does, 4,000 + 2,500 - 7,000 stops at 0
// instead of going negative, and the unknown difficulty 7 scores as INSANE does.
TEST_F(MissionTest, TheScoreComesFromTimeOptionsAndImpacts) {
  const struct {
    int engines;
    Difficulty difficulty;
    float seconds;
    int impacts;
    bool brake, anchor;
    int score;
  } cases[] = {
      {2, Difficulty::NORMAL, 100, 2, false, true, 20'500},   {1, Difficulty::INSANE, 45, 0, true, true, 200'000},
      {2, Difficulty::EXPERT, 10.5f, 0, true, true, 380'952}, {2, Difficulty::EXPERT, 10, 0, false, false, 0},
      {1, Difficulty::CASUAL, 100, 0, false, false, 40'000},  {3, Difficulty::NORMAL, 100, 0, false, true, 32'500},
      {2, Difficulty::CASUAL, 100, 7, false, true, 0},        {2, Difficulty{7}, 100, 0, true, true, 70'000},
  };
  ProductConfiguration::SetEnableEverything(true);
  for (const auto& mission : cases) {
    SETTINGS::SetEngineCount(mission.engines);
    SETTINGS::SetSkyhookDifficulty(mission.difficulty);
    SETTINGS::SetPogoBrakeEnabled(mission.brake);
    SETTINGS::SetEnableCameraAnchor(mission.anchor);
    // The time and the impacts are written after the reset, so that the row's own values are the
    // ones scored.
    STATE::ResetMissionTimer();
    STATE::MissionElapsedTime = mission.seconds;
    STATE::ImpactCounter = mission.impacts;
    STATE::CalculateFinalScore();
    EXPECT_EQ(STATE::ScoreFinal, mission.score);
  }
}

TEST_F(MissionTest, TheMissionIsDescribedByEnginesAndDifficulty) {
  const struct {
    int engines;
    Difficulty difficulty;
    std::string_view description;
  } cases[] = {
      {2, Difficulty::NORMAL, "Employee Rescue\nDouble Engine\nNORMAL difficulty"},
      {1, Difficulty::EXPERT, "Employee Rescue\nSingle Engine\nEXPERT difficulty"},
      {3, Difficulty::INSANE, "Employee Rescue\nSingle Engine\nINSANE difficulty"},
  };
  for (const auto& mission : cases) {
    SETTINGS::SetEngineCount(mission.engines);
    SETTINGS::SetSkyhookDifficulty(mission.difficulty);
    // The reset is also what composes the description, so it has to follow the settings.
    STATE::ResetMissionTimer();
    EXPECT_EQ(STATE::MissionDescription, mission.description);
  }
}

TEST_F(MissionTest, EveryMissionStartsAfreshWithTheShipStandingUnharmedAtHome) {
  for (const bool brake : {true, false}) {
    SETTINGS::SetPogoBrakeEnabled(brake);
    const int missionsBefore = CBM::SpaceTaxiLevelCycler().iValue();
    Play(Difficulty::INSANE, brake);
    EXPECT_EQ(CBM::SpaceTaxiLevelCycler().iValue(), missionsBefore + 1);
    EXPECT_EQ(STATE::goPlayer->GetComponent<PogoBrake>() != nullptr, brake);
    // The raw string holds a backslash and an n, because that is how the driver's answer writes a
    // line break.
    EXPECT_TRUE(Shows(R"(Employees:\n0 - 12)"));

    RunSeconds(3);
    EXPECT_EQ(STATE::ImpactCounter, 0);
    EXPECT_TRUE(Shows(R"(Go Rescue\nEmployees!!)"));
    EXPECT_TRUE(Shows("Time:0.0s")) << "the clock waits for the first input";
    Drive("tap UpArrow");
    RunSeconds(2);
    EXPECT_TRUE(Shows("Time:2.0s"));

    STATE::YouExplode("test");
    RunSeconds(1);
    EXPECT_TRUE(Shows("Time:2.0s")) << "and stops at death";
    EXPECT_FALSE(Shows("Employees"));
    EXPECT_NEAR(STATE::YouAreDeadTimer, 1, 0.02f);
  }
}

TEST_F(MissionTest, ItIsWonOnlyByASecondsRestAtHomeWithEverybodyAboardAndNoFault) {
  Play(Difficulty::CASUAL);
  const Vec3 home = STATE::goPlayer->Position();
  // CASUAL has a single employee, so this one landing brings everybody aboard.
  SetDownAt(RescueeFactory::MasterRescueeList.at(0)->Object().Position() + kUp * 0.3f);
  Drive(R"(until text RETURN\nTO BASE)");
  RunSeconds(3);
  ASSERT_TRUE(Scenes::IsOpen("skyhook_playing")) << "this is not home";
  ASSERT_EQ(FindComponents<RadarBlip>().size(), 1);
  EXPECT_THAT(FindComponent<RadarBlip>()->GetPosition(), IsNear(home, 0.01f));

  // The ship starts about 2.75 above its ground, so this names the ground below home, and
  // SetDownAt adds its own drop height.
  SetDownAt(home + kDown * 2.75f);
  RunSeconds(0.9f);
  // The bump falls 0.1 s before the win would come. The 2 s of rest after it win nothing, and the
  // second is counted afresh once Tab has cleared the fault: 0.9 s is too short, 1.1 s is enough.
  DamageTaker::ApplyStandardBump();
  RunSeconds(2);
  Drive("tap Tab");
  RunSeconds(0.9f);
  ASSERT_TRUE(Scenes::IsOpen("skyhook_playing"));
  RunSeconds(0.2f);
  EXPECT_TRUE(Scenes::IsOpen("skyhook_missioncomplete"));
  RunSeconds(2);
  EXPECT_EQ(Statistics::MissionsCompleted(), 1);
}

}  // namespace
}  // namespace skyhook
