/*
 * Lets a pilot fly whole missions, one for each pairing of engine count and difficulty, and checks
 * what the game remembers of them. Each flight launches the game with its controls, unlocks just
 * enough difficulties, plays and works out the expected score for itself. The game is then quit,
 * and a second run on the same profile is asked for its high-score texts and stored preferences.
 */
#include "engine/base/format.h"
#include "rescue/mission/mission_fixture.h"
#include "support/pilots/rescue_pilot.h"
#include "support/programs.h"

namespace skyhook {
namespace {

using enum SkyhookDifficultyType;

struct Flight {
  int engines;
  SkyhookDifficultyType difficulty;
  const char* options;
  bool brake;
  int employees;
  int basePoints;
  // 2,500 with two engines and 5,000 with one, but nothing when the brake is on.
  int bonus;
};

constexpr const char* kKeys = "--flavour pc";
constexpr const char* kFingers = "--flavour touch";
constexpr const char* kFingersInPortrait = "--flavour touch --size 720x1280";

// The flights with one engine all use touch, since the desktop has no controls for one engine.
constexpr Flight kFlights[] = {
    {2, CASUAL, kFingersInPortrait, false, 1, 400'000, 2500},
    {2, NORMAL, kKeys, true, 8, 2'000'000, 0},
    {2, EXPERT, kFingers, false, 12, 4'000'000, 2500},
    {2, INSANE, kKeys, false, 12, 7'000'000, 2500},
    {1, CASUAL, kFingers, false, 1, 1'000'000, 5000},
    {1, NORMAL, kFingersInPortrait, false, 8, 3'000'000, 5000},
    {1, EXPERT, kFingers, true, 12, 5'000'000, 0},
    {1, INSANE, kFingersInPortrait, false, 12, 9'000'000, 5000},
};

class PilotedMission : public MissionTest, public testing::WithParamInterface<Flight> {
 protected:
  /// The answers of a new run of the game on the same profile, once its high-score screen has filled.
  std::vector<std::string> AskAfterRestart(const std::vector<std::string>& commands) {
    // The first game has to end before another process opens its profile.
    Quit();
    std::string script = "frames 180\n";
    for (const std::string& command : commands) script += command + "\n";
    const ProgramRun run =
        RunDriver(fmt::format("--scene skyhook_highscores --profile {}", Profile().string()), script);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    // The first answer belongs to the "frames" command and is dropped, so the rest line up with
    // `commands`.
    return {run.answers.begin() + 1, run.answers.end()};
  }
};

TEST_P(PilotedMission, IsFlownToItsEndAndRememberedAfterARestart) {
  const Flight flight = GetParam();
  // The number of difficulties that just includes the one flown, so that a win has the next one to
  // unlock.
  const int unlocked = static_cast<int>(flight.difficulty) + 1;
  // Launching comes first, so that the settings below are made in the game that is then flown.
  Launch(flight.options);
  if (flight.engines == 1) {
    SETTINGS::SetAvailableSingleEngineDifficulties(unlocked);
    SETTINGS::Select1Engine();
  } else {
    SETTINGS::SetAvailableDoubleEngineDifficulties(unlocked);
    SETTINGS::Select2Engine();
  }
  SETTINGS::SetPogoBrakeEnabled(flight.brake);
  // The seed differs for each flight: the engines give the tens and the difficulty the units.
  Play(flight.difficulty, 10 * flight.engines + unlocked);

  ShipPilot pilot(*this);
  FlyRescueMission(pilot);

  // With one engine on NORMAL, 50 s and one impact would give 3,000,000 / 50 + 5,000 - 1,000 =
  // 64,000. The quotient is cut to a whole number before the rest is added.
  const int score =
      static_cast<int>(flight.basePoints / STATE::MissionElapsedTime) + flight.bonus - 1000 * STATE::ImpactCounter;
  const std::string scoreText = Format("{0:N0}", score);
  Drive("until text PLAY");
  EXPECT_TRUE(Shows(scoreText));
  EXPECT_EQ(Shows("Unlocked New Game Mode"), flight.difficulty != INSANE);

  const auto is = [](int number) { return testing::Eq(std::to_string(number)); };
  // The matchers follow the order of the commands. The counts of 1 need a profile that has seen no
  // earlier mission. A win on INSANE raises the stored number too, although no new mode is
  // announced.
  EXPECT_THAT(AskAfterRestart({
                  "texts",
                  Format("pref emprescue{0}-99", flight.engines),
                  Format("pref PlayCount-{0}-{1}", flight.engines, flight.difficulty),
                  "pref MissionsCompleted",
                  "pref TotalRescueesRescued",
                  Format("pref Available{0}EngineDifficulties4", flight.engines == 1 ? "Single" : "Double"),
              }),
              testing::ElementsAre(testing::HasSubstr(scoreText), is(score), is(1), is(1), is(flight.employees),
                                   is(unlocked + 1)));
}

INSTANTIATE_TEST_SUITE_P(Rescue, PilotedMission, testing::ValuesIn(kFlights),
                         [](const auto& test) { return Format("{0}{1}", test.param.difficulty, test.param.engines); });

}  // namespace
}  // namespace skyhook
