// Mishaps in the real playing scene, brought about and dealt with by the player's inputs alone.

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"
#include "framework/product/product_configuration.h"
#include "framework/settings/statistics.h"
#include "rescue/flight/flight_fixture.h"

namespace skyhook {
namespace {

/// The driver's commands that begin and end a press.
struct Gesture {
  // Command that starts the press; Hold also uses it to name what it waits for.
  std::string begin;
  // Command that lets go again. Where the beginning is already a complete press, this just runs a
  // frame.
  std::string end;
};

/// How the player of one flavour does each thing.
struct Hands {
  std::string flavour;
  Gesture thrust;
  Gesture turn;
  Gesture acknowledge;
  Gesture pause;
  Gesture resume;
  Gesture playAgain;
};

// The touch points are pixels of the 1280x720 window that StartMission opens, so the two have to
// change together. On the tv one button both acknowledges and plays again, and on pc and tv the
// key that pauses also resumes.
const Hands kHands[] = {
    {"pc",
     {"down UpArrow", "up UpArrow"},
     {"down LeftArrow", "up LeftArrow"},
     {"down Tab", "up Tab"},
     {"down Escape", "up Escape"},
     {"down Escape", "up Escape"},
     {"down Return", "up Return"}},
    {"tv",
     {"pad dpup 1", "pad dpup 0"},
     {"pad dpleft 1", "pad dpleft 0"},
     {"pad a 1", "pad a 0"},
     {"pad back 1", "pad back 0"},
     {"pad back 1", "pad back 0"},
     {"pad a 1", "pad a 0"}},
    {"touch",
     {"touch 0 320 650", "lift 0"},
     {"touch 0 1200 650", "lift 0"},
     {"touch 0 1220 280", "lift 0"},
     {"touch 0 20 20", "lift 0"},
     {"press RESUME GAME", "frames 1"},
     {"touch 0 1150 500", "lift 0"}},
};

// Runs each TEST_P once for every entry of kHands, which reaches the test through GetParam.
class MishapTest : public FlightTest, public testing::WithParamInterface<Hands> {
 protected:
  void StartMission(Difficulty difficulty) {
    // Comes first because it selects the flavour whose inputs the test will use; the fixed seed
    // keeps the missions repeatable.
    Launch("--size 1280x720 --seed 3 --flavour " + GetParam().flavour);
    CBM::HighLevelGameModeType().SetiValue(2);
    SETTINGS::Select2Engine();
    SETTINGS::SetEnableCenterButton(true);
    SETTINGS::SetAvailableDoubleEngineDifficulties(kDifficultyCount);
    SETTINGS::SetSkyhookDifficulty(difficulty);
    Drive("load skyhook_playing");
    // The mission is ready only when the ship is reported as standing, since the climbs are
    // measured from its height at that point.
    Drive("until text * LANDED *");
  }

  // Keeps the input down until `done` holds, then releases it and runs two frames so that the
  // release is seen before the next gesture.
  void Hold(const Gesture& gesture, const std::function<bool()>& done) {
    Drive(gesture.begin);
    RunUntil(done, gesture.begin);
    Drive(gesture.end);
    RunFrames(2);
  }

  void Tap(const Gesture& gesture) {
    // The counter lives in the lambda and starts anew for each tap; the third check ends the
    // press, which keeps the input down for some frames.
    Hold(gesture, [frames = 0]() mutable { return ++frames > 2; });
  }

  // Leaves the ship nearly upside down in the air. `climb` is relative to where it stands, and the
  // roll is taken without its sign, so either direction of turn will do.
  void ClimbAndRollOver(float climb) {
    const float ground = Ship().Position().y;
    Hold(GetParam().thrust, [&] { return Ship().Position().y > ground + climb; });
    Hold(GetParam().turn, [] { return std::abs(Roll()) > 165; });
  }
};

TEST_P(MishapTest, AHardCrashFailsTheMissionAndPlayAgainStartsAnother) {
  StartMission(Difficulty::EXPERT);
  ClimbAndRollOver(8);
  // The ship is upside down, so thrust now drives it into the ground, hard enough to be fatal at
  // EXPERT.
  Hold(GetParam().thrust, STATE::YouAreDead);
  EXPECT_TRUE(Shows("MISSION FAILED!"));
  EXPECT_EQ(Statistics::MissionsFailed(), 1);
  EXPECT_EQ(STATE::ImpactCounter, 0);

  // In the first second nothing acts, and the back key no longer pauses.
  Tap(GetParam().playAgain);
  Tap(GetParam().pause);
  EXPECT_TRUE(Shows("MISSION FAILED!"));
  EXPECT_FALSE(Shows("AGAIN") || Clock::IsPaused());

  // The button works only once its text shows, so the tap has to wait for it.
  Drive("until text AGAIN");
  Tap(GetParam().playAgain);
  // The player is checked first, since there may be none while the scene is loading.
  RunUntil([] { return STATE::goPlayer && STATE::YouAreLanded; }, "the next mission");
  EXPECT_FALSE(STATE::YouAreDead() || Shows("MISSION FAILED!"));
  // Exactly 0 although frames have passed: the clock does not run while the new ship waits on its
  // pad.
  EXPECT_EQ(STATE::MissionElapsedTime, 0);
  EXPECT_EQ(SETTINGS::SkyhookDifficulty(), Difficulty::EXPERT);
}

TEST_P(MishapTest, ASoftBumpRaisesAFaultThatThePlayerAcknowledges) {
  StartMission(Difficulty::CASUAL);
  ClimbAndRollOver(3);
  // No thrust this time. The ship falls from a climb of about 3 at CASUAL, which is slow enough
  // for a bump.
  RunUntil(STATE::GetWicWarning, "the bump");
  Drive("until text Acknowledge To Reset!");
  EXPECT_GT(STATE::ImpactCounter, 0);

  Tap(GetParam().acknowledge);
  EXPECT_FALSE(STATE::GetWicWarning() || STATE::YouAreDead());
}

TEST_P(MishapTest, APauseFreezesTheFlightAndTheClock) {
  StartMission(Difficulty::NORMAL);
  // The ship has to be moving when the pause begins, or an unchanged position would prove nothing.
  Hold(GetParam().thrust, [] { return Body().Velocity().y > 2; });
  Tap(GetParam().pause);
  ASSERT_TRUE(Clock::IsPaused());
  const Vec3 position = Ship().Position();
  const Vec3 velocity = Body().Velocity();
  const float time = STATE::MissionElapsedTime;

  // Input during the pause must neither move the ship nor be kept for later.
  Tap(GetParam().thrust);
  RunFrames(120);
  EXPECT_EQ(Ship().Position(), position);
  EXPECT_EQ(STATE::MissionElapsedTime, time);

  Tap(GetParam().resume);
  // The tap itself runs a few frames after the resume, enough for the ship to rise further.
  EXPECT_GT(Ship().Position().y, position.y);
  // The tolerance covers the gravity of those few frames; the velocity from before the pause must
  // otherwise be back.
  EXPECT_THAT(Body().Velocity(), IsNear(velocity, 0.2f));
}

// Names the runs after the flavour. GoogleTest requires such names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Flavours, MishapTest, testing::ValuesIn(kHands),
                         [](const auto& info) { return info.param.flavour; });

using MissionFailedTest = FlightTest;

TEST_F(MissionFailedTest, AShipThatBlowsUpOnTheGroundIsNoLongerSaidToBeLanded) {
  Drive("load skyhook_playing");
  Drive("until text * LANDED *");
  // Explodes while standing, so no take-off has cleared the landed state beforehand.
  STATE::YouExplode("test");
  RunFrames();
  EXPECT_FALSE(Shows("LANDED"));
}

TEST_F(MissionFailedTest, ItOffersToAnchorASpinningCameraAndLeadsToTheMenu) {
  ProductConfiguration::SetEnableEverything(true);
  // The offer makes sense only while the anchor is off, so it is switched off before the flight.
  SETTINGS::SetEnableCameraAnchor(false);
  Fly(kTwoEngines);
  STATE::YouExplode("test");
  Drive("until text spinning camera");
  Drive("press spinning camera");
  RunFrames();
  EXPECT_TRUE(SETTINGS::EnableCameraAnchor());
  // Accepting the offer also takes it off the overlay.
  EXPECT_FALSE(Shows("spinning camera"));

  Drive("press MENU");
  RunFrames();
  EXPECT_TRUE(Scenes::IsOpen("skyhook_mainmenu"));
}

}  // namespace
}  // namespace skyhook
