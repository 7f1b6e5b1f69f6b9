/*
 * Drives the rocket with key, pad and touch commands and measures what comes of them: velocity,
 * lean, spin, thrust and the mission clock. Flavour, screen size and platform are launch options,
 * so a test that needs them launches before it opens a level. Most tests then go past the tour,
 * during which the fan is hidden and the rocket does not yet take commands.
 */
#include "criticalmass/cm_fixture.h"
#include "criticalmass/rocket/cm_input_fan.h"
#include "engine/graphics/particle_emitter.h"
#include "rescue/controls/skyhook_ui_buttons.h"

namespace skyhook {
namespace {

using CMRocketTest = CMAttemptTest;

TEST_F(CMRocketTest, EachControlPushesAndLeansItByTheWorldsNumbers) {
  struct Case {
    const char* options;
    std::vector<const char*> commands;
    int world;
    Vec3 acceleration;
    float lean;
  };
  const char* kPhone = "--flavour touch --size 1080x1920";
  for (const Case& test : {
           // The first row spells out its type, from which the compiler takes the type of the
           // others. With both arrows held the sideways pushes cancel, yet the rocket leans right;
           // in the touch flavour an arrow key adds nothing to the finger's push.
           Case{"", {"down UpArrow"}, 0, {0, 20, 0}, 0},
           {"", {"down LeftArrow"}, 4, {-76.8f, -20, 0}, 45},
           {"", {"down LeftArrow", "down RightArrow"}, 0, {0, -4, 0}, -45},
           {"--flavour tv", {"pad leftx 1", "pad lefty -1"}, 0, {34, 40, 0}, -45},
           {kPhone, {"touch 0 540 1785"}, 0, {0, 6, 0}, 0},
           {kPhone, {"touch 0 270 900"}, 0, {-7.07f, 10.14f, 0}, 45},
           {"--flavour touch --size 1080x1920 --platform iOS", {"touch 0 540 1785", "down LeftArrow"}, 0, {0, 6, 0}, 0},
       }) {
    SCOPED_TRACE(test.commands.back());
    Launch(test.options);
    OpenPastTour(kOpenSky, test.world);
    for (const char* command : test.commands) Drive(command);
    // Lets the lean settle first. The change in velocity over the next full second then equals the
    // acceleration.
    RunSeconds(0.5f);
    const Vec3 before = Rocket().rb->Velocity();
    RunSeconds(1);
    EXPECT_THAT(Rocket().rb->Velocity() - before, IsNear(test.acceleration, 0.05f));
    // A lean of -45 can be read back as 315 degrees, which the difference from 0 turns into -45
    // again.
    EXPECT_NEAR(DeltaAngle(0, Rocket().goPivot->EulerAngles().z), test.lean, 0.1f);
    EXPECT_GT(Rocket().psEngine->ParticleCount(), 0);
  }
}

TEST_F(CMRocketTest, ItHangsStillUntilTheFirstCommandStartsTheClock) {
  OpenPastTour();
  RunSeconds(1);
  // Not even gravity moves it before the first command.
  EXPECT_THAT(Rocket().Object().Position(), IsNear(kZero));
  EXPECT_TRUE(Shows("0.00s"));

  Drive("down UpArrow");
  RunSeconds(2);
  EXPECT_NEAR(CMGlobals::MissionTimer, 2, 0.03f);
  EXPECT_FALSE(Shows("0.00s"));
}

TEST_F(CMRocketTest, ItsPartsSpinAboutItsUprightAxis) {
  OpenPastTour();
  // Runs the game for 0.1 s at each call, so 30 degrees here means 300 per second. The difference
  // is taken around the circle, in case the angle passes 360.
  const auto spinOf = [this](const char* name) {
    const SceneObject& part = *Rocket().goVisible->FindChild(name);
    const float before = EulerAngles(part.LocalRotation()).z;
    RunSeconds(0.1f);
    EXPECT_THAT(part.Forward(), IsNear(kUp));
    return DeltaAngle(before, EulerAngles(part.LocalRotation()).z);
  };
  EXPECT_NEAR(spinOf("saucer_bottom"), 30, 0.1f);
  EXPECT_NEAR(spinOf("saucer_top"), -30, 0.1f);
  EXPECT_NEAR(spinOf("dome"), 5, 0.1f);
}

TEST_F(CMRocketTest, TheFanTurnsTouchesIntoThrust) {
  struct Case {
    const char* options;
    std::vector<const char*> touches;
    Vec3 thrust;
  };
  for (const Case& test : {
           // A touch in the middle column pushes straight up, and the same height can give another
           // thrust on Android. On the wide screen the middle gives none; the last row's two
           // touches lie 528 pixels either side of it, and no sideways thrust is left.
           Case{"--size 1080x1920", {"0 540 1650"}, {0, 1, 0}},
           {"--size 1080x1920", {"0 540 300"}, kZero},
           {"--size 1080x1920", {"0 0 1785"}, {-0.447f, 0.224f, 0}},
           {"--size 1080x1920 --platform Android", {"0 540 1812"}, kZero},
           {"--size 1080x1920 --platform Android", {"0 540 1677"}, {0, 0.5f, 0}},
           {"--size 1920x1080", {"0 960 900"}, kZero},
           {"--size 1920x1080", {"0 432 864", "1 1488 972"}, {0, 0.5f, 0}},
       }) {
    Launch(fmt::format("--flavour touch {}", test.options));
    OpenPastTour();
    for (const char* touch : test.touches) Drive(fmt::format("touch {}", touch));
    RunFrames(2);
    EXPECT_THAT(SkyhookUIButtons::RAW_InputFanV3, IsNear(test.thrust, 0.01f)) << test.touches.back();
  }
}

TEST_F(CMRocketTest, TheFanFollowsTheScreenButStaysHiddenDuringTheTour) {
  Launch("--flavour touch --size 720x1280");
  Open(kOpenSky);
  // Turns the screen while the tour still runs, so the fan has to be laid out anew before it is
  // first seen.
  Drive("size 1280 720");
  RunFrames(3);
  EXPECT_FALSE(Shows("touch higher"));

  Drive("until text touch higher");
  EXPECT_EQ(FindComponents<CMInputFan>().size(), 1);
  EXPECT_EQ(Rocket().cmif->Areas().size(), 2);
  // The radar keeps the full width and the upper 576 of 720 pixels, which is 80 percent.
  EXPECT_EQ(SkyhookUIButtons::r_Radar, (Rect{0, 0, 1280, 576}));
  Drive("until text USE EITHER SIDE CONTROL");
}

TEST_F(CMRocketTest, AFingerFromTheLastAttemptDoesNotLaunchTheNext) {
  Launch("--flavour touch --size 720x1280");
  OpenPastTour();
  Drive("touch 0 360 900");
  RunFrames(5);
  // The finger is still down when the level opens again, and is lifted before the rocket is
  // enabled.
  Open(kOpenSky);
  Drive("lift 0");
  RunUntil([] { return Rocket().Enabled(); });
  RunFrames(5);
  EXPECT_FALSE(CMGlobals::MissionTimerRunning);
}

}  // namespace
}  // namespace skyhook
