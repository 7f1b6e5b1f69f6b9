/*
 * Plays attempts at rocket levels and checks what the player meets: the tour, hooking up the
 * payload, the pull of the goal, crashes, stars and coaching. Many tests write a tiny level in
 * YAML, skip its tour, then press keys or set positions and speeds directly before running frames.
 * Where a whole flight is needed, RocketPilotWins flies it. Results are read from the level's
 * controllers, from the shared CMGlobals state and from the texts on screen.
 */
#include "criticalmass/cm_fixture.h"
#include "criticalmass/payload/cm_payload_force_beam.h"
#include "criticalmass/pieces/bounce_particle_maker.h"
#include "criticalmass/progress/cm_level_score.h"
#include "engine/graphics/camera.h"
#include "engine/gui/draw_list.h"
#include "framework/input/my_input.h"
#include "framework/scenes/escape.h"
#include "rescue/radar/radar_system.h"
#include "support/pilots/rocket_pilot.h"

namespace skyhook {
namespace {

/// The payload is within the beam's length of the start, and so hooks up as soon as the tour is over.
constexpr std::string_view kPayloadBelow = "{name: start}, {name: payload, position: [0, -2.9, 0]}";

TEST_F(CMAttemptTest, ThePayloadHooksUpWithinReachAndKeepsItsDistance) {
  OpenPastTour("{name: start}, {name: payload, position: [3, 0, 7]}, {name: goal, position: [99, 0, 0]}", 4);
  RunFrames(2);
  EXPECT_EQ(Payload().state, CMPayloadState::NEWFIXED);
  EXPECT_TRUE(Payload().blip->Enabled());
  EXPECT_FALSE(Goal().blip->Enabled());

  Rocket().Object().SetPosition({0.5f, 0, 0});
  RunFrames();
  // The payload moves with the ship by 0.5 and keeps its offset of 3, while its depth of 7 is
  // flattened to 0.
  EXPECT_THAT(Payload().Object().Position(), IsNear({3.5f, 0, 0}));
  EXPECT_EQ(Payload().RequireComponent<Rigidbody>().Mass(), 1.4f);
  EXPECT_NE(FindComponent<CMPayloadForceBeam>(), nullptr);

  Drive("down UpArrow");
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    ASSERT_NEAR(Distance(Payload().Object().Position(), Rocket().Object().Position()), 3, 0.15f);
  }
  EXPECT_FALSE(Payload().blip->Enabled());
  EXPECT_TRUE(Goal().blip->Enabled());
}

TEST_F(CMAttemptTest, AGoalPullsOnlyWithinItsReach) {
  // The payload hangs at y -2.9 and the goal at -3, so goalX is nearly the whole distance; 5.1 and
  // 4.9 lie either side of a reach of 5.
  for (const auto& [goalX, pulled] : {std::pair(5.1f, false), {4.9f, true}}) {
    OpenPastTour(fmt::format("{}, {{name: goal, position: [{}, -3, 0]}}", kPayloadBelow, goalX));
    RunSeconds(0.3f);
    EXPECT_EQ(Payload().Object().Position().x > 0.1f, pulled) << goalX;
  }
}

TEST_F(CMAttemptTest, APauseNearTheGoalDoesNotFlingThePayload) {
  OpenPastTour(fmt::format("{}, {{name: goal, position: [4.5, -3, 0]}}", kPayloadBelow));
  RunSeconds(0.2f);
  const Rigidbody& body = Payload().RequireComponent<Rigidbody>();
  Drive("tap Escape");
  const Vec3 before = body.Velocity();
  // At 4.5 the goal is within reach and already pulling. If the ten paused seconds counted as
  // pull, the speed would jump far beyond the 3 allowed below.
  RunSeconds(10);
  Drive("tap Escape");
  RunFrames();
  EXPECT_THAT(body.Velocity(), IsNear(before, 3));
}

TEST_F(CMAttemptTest, WhatAKnockDoesDependsOnTheWorldTheSpeedAndTheSurface) {
  struct Case {
    bool withPayload;
    int world;
    float speed;
    // Spliced into the YAML right after BoxCollider, so it starts with a comma; empty means a
    // plain surface.
    const char* surface;
    std::string_view outcome;
  };
  // In world 1 the bare rocket survives 8 but not 11, and the payload survives 11 there but not in
  // world 2. World 4 punishes even a knock from speed 0, and so does DamageProperties in the mild
  // world 0, unless Deadly is false.
  for (const Case& test : {
           Case{false, 0, 30, "", ""},
           {false, 1, 8, "", ""},
           {false, 1, 11, "", "PLAYER CRASHED!"},
           {false, 4, 0, "", "PLAYER CRASHED!"},
           {false, 0, 0, ", DamageProperties", "PLAYER CRASHED!"},
           {false, 0, 0, ", DamageProperties: {Deadly: false}", ""},
           {true, 1, 11, "", ""},
           {true, 2, 11, "", "PAYLOAD CRASHED!"},
           {true, 4, 0, "", "PAYLOAD CRASHED!"},
           {true, 0, 0, ", DamageProperties", "PAYLOAD CRASHED!"},
       }) {
    SCOPED_TRACE(
        fmt::format("payload {}, world {}, speed {}{}", test.withPayload, test.world, test.speed, test.surface));
    // The slab lies just under the body being tested: at -4.8 below the payload at -2.9, or at
    // -1.9 below the rocket at the origin.
    OpenPastTour(
        fmt::format("{}, {{name: goal, position: [99, 0, 0]}}, "
                    "{{position: [0, {}, 0], scale: [20, 2, 20], components: [BoxCollider{}]}}",
                    test.withPayload ? kPayloadBelow : kOpenSky, test.withPayload ? -4.8f : -1.9f, test.surface),
        test.world);
    RunFrames(2);
    // Even a speed of 0 ends in a knock, because Throw lets the rocket go and it falls. The
    // payload gets the same speed so that the two drop together and the beam does not hold it
    // back.
    Throw(kDown * test.speed);
    if (test.withPayload) Payload().RequireComponent<Rigidbody>().SetVelocity(kDown * test.speed);
    // The counts must start at zero in each case; one left from the case before would end the wait
    // before contact.
    RunUntil([&] { return (test.withPayload ? CMGlobals::PayloadHitCount : CMGlobals::PlayerShipHitCount) > 0; });
    RunFrames(2);

    EXPECT_EQ(Outcome(), test.outcome);
    EXPECT_GE(FindComponent<BounceParticleMaker>()->ps1->ParticleCount(), 200);
    const bool crashed = !test.outcome.empty();
    EXPECT_EQ(FindObject("PlayerExplosionPrefab") != nullptr, crashed);
    EXPECT_EQ(!(test.withPayload ? Payload().goVisible : Rocket().goVisible), crashed);
    EXPECT_EQ(FindComponent<CMPayloadForceBeam>() != nullptr, test.withPayload && !crashed);
    // A crash of either body freezes the rocket.
    EXPECT_EQ(Rocket().rb->IsKinematic(), crashed);
    EXPECT_FALSE(CMGlobals::LevelChoice->score().Completed);
  }
}

TEST_F(CMAttemptTest, FlyingOutOfSineValleyIsWarnedOfAndThenFails) {
  OpenLevel(*this, LevelNamed("Sine Valley", 0), 0);
  Drive("down UpArrow");
  Drive("until text TO PLAYFIELD!");
  EXPECT_NEAR(Rocket().Object().Position().y, 65, 3);
  // The warning runs for about five seconds: nothing has happened at 4.8, and the attempt has
  // failed by 5.2.
  RunSeconds(4.8f);
  EXPECT_EQ(Outcome(), "");
  RunSeconds(0.4f);
  EXPECT_EQ(Outcome(), "OUT OF BOUNDS!");
}

TEST_F(CMAttemptTest, ABumpCostsAStarAndThePraise) {
  const std::string_view course = R"({name: start}, {name: payload, position: [10, 0, 0]},
      {name: goal, position: [20, 0, 0]}, {position: [0, -2, 0], components: [BoxCollider]})";
  Open(course);
  ASSERT_TRUE(RocketPilotWins(*this));
  EXPECT_EQ(Outcome(), "WELL DONE!");

  OpenPastTour(course);
  // Three frames of thrust release the rocket, which then drops onto the box below and counts a
  // hit before the pilot takes over.
  Drive("down UpArrow");
  RunFrames(3);
  Drive("up UpArrow");
  RunUntil([] { return CMGlobals::PlayerShipHitCount > 0; });
  ASSERT_TRUE(RocketPilotWins(*this));
  EXPECT_EQ(Outcome(), "ARRIVED!");
  const CMLevelScore& score = CMGlobals::LevelChoice->score();
  EXPECT_FALSE(score.NoBumpPlayer);
  EXPECT_EQ(score.GetStarCount(), 2);
  // Each opening makes a level with a new name and so a fresh score: one attempt here, although
  // the total play count is 2.
  EXPECT_EQ(score.Attempts, 1);
  EXPECT_EQ(score.BestTime, CMGlobals::MissionTimer);
  EXPECT_EQ(Drive("pref CriticalMassTotalPlayCountKey"), "2");
}

TEST_F(CMAttemptTest, TheTourShowsEachSightAndThenHandsOver) {
  Open(kOpenSky);
  const SceneObject& camera = Camera::Main()->Object();
  for (const auto& [prompt, x] : {std::pair("This is you...", 0),
                                  {"Pick Up This Payload", 200},
                                  {"Take It Over Here", 300},
                                  {"Off You GO!!", 0}}) {
    Drive(fmt::format("until text {}", prompt));
    RunSeconds(2.9f);
    // The sights stand at x 0, 200 and 300 in kOpenSky, and the camera keeps 2 above each of them
    // at a depth of -30.
    EXPECT_THAT(camera.Position(), IsNear({x, 2, -30}, 0.1f)) << prompt;
  }
  EXPECT_TRUE(Shows("Good Luck Everybody!"));
  EXPECT_FALSE(Rocket().Enabled());
  RunSeconds(0.3f);
  EXPECT_EQ(MyInput::Instance()->CurrentInputGameMode(), MyInput::InputGameMode::PLAYING_CRITICAL_MASS);

  Rocket().Object().SetPosition({10, 5, 0});
  RunSeconds(2);
  EXPECT_THAT(camera.Position(), IsNear({10, 7, -30}, 0.01f));
}

TEST_F(CMAttemptTest, TheTourWaitsWhilePausedAndIsSkippedAlongTheWholeBottom) {
  Open(kOpenSky);
  Drive("tap Escape");
  RunSeconds(20);
  EXPECT_FALSE(Shows("Prepare to play!"));
  Drive("tap Escape");
  EXPECT_TRUE(Shows("Prepare to play!"));

  Drive("click 20 420");
  RunSeconds(1.3f);
  EXPECT_TRUE(Shows("WE ARE ALL GO!"));
  EXPECT_FALSE(Rocket().Enabled());
  RunSeconds(0.4f);
  EXPECT_TRUE(Rocket().Enabled());
}

TEST_F(CMAttemptTest, ALessonHasNoTourYetHoldsTheRocketAndEarnsItsStars) {
  OpenLevel(*this, LevelNamed("Steering Tutorial", 0), 0);
  RunSeconds(2);
  EXPECT_TRUE(Shows("LEFT and RIGHT"));
  EXPECT_THAT(Rocket().Object().Position(), IsNear(CMGlobals::cmlc->starts.at(0), 0.02f));

  ASSERT_TRUE(RocketPilotWins(*this));
  RunFrames(2);
  EXPECT_EQ(CMGlobals::LevelChoice->score().GetStarCount(), 3);
  EXPECT_NE(FindObject("TUTORIAL_SUCCESS"), nullptr);
  EXPECT_FALSE(FindComponent<Escape>()->NeedConfirmation);
}

TEST_F(CMAttemptTest, AFirstLaunchIsCoachedThroughTheTutorialAndOnToSineValley) {
  Launch("--scene zeroscene");
  Drive("until text Fly with the arrow keys");
  ASSERT_TRUE(RocketPilotWins(*this));
  EXPECT_EQ(CMGlobals::LevelChoice->humanName, "FTUE1");
  EXPECT_FALSE(Shows("green hoop"));

  Drive("until text NEXT\\nLEVEL");
  Drive("press NEXT\\nLEVEL");
  Drive("until text Prepare to play!");
  EXPECT_EQ(CMGlobals::LevelChoice->humanName, "Sine Valley");
}

TEST_F(CMAttemptTest, TheTutorialsGlassKeepsARecklessBeginnerIn) {
  OpenLevel(*this, LevelNamed("Tutorial: Basic Flight", 0), 0);
  Drive("until text Fly with the arrow keys");
  for (const char* key : {"UpArrow", "LeftArrow", "RightArrow", "UpArrow"}) {
    Drive(fmt::format("down {}", key));
    RunSeconds(6);
    Drive(fmt::format("up {}", key));
    // The first bound covers the sides and the ceiling, the second the floor.
    EXPECT_LT(Distance(Rocket().Object().Position(), {0, 3, 0}), 25) << key;
    EXPECT_GT(Rocket().Object().Position().y, 0) << key;
  }
}

TEST_F(CMAttemptTest, TheCoachStandsClearOfTheFansOnEveryPhone) {
  for (const char* options : {"--flavour touch --size 720x1280", "--flavour touch --size 720x1280 --platform Android",
                              "--flavour touch --size 1280x720 --platform Android"}) {
    Launch(options);
    OpenLevel(*this, LevelNamed("Tutorial: Basic Flight", 0), 0);
    Drive("until text Touch the fan below");
    RunFrames(2);
    const std::optional<DrawnText> advice = DrawList::FindText("Slide sideways");
    const std::optional<DrawnText> caption = DrawList::FindText("touch higher");
    ASSERT_TRUE(advice && caption) << options;
    // The advice has to end before the caption begins, or the two would overlap.
    EXPECT_LT(advice->bounds.YMax(), caption->bounds.y) << options;
  }
}

}  // namespace
}  // namespace skyhook
