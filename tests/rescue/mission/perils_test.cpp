/*
 * Flies a ship near the valley's perils and follows each one's timetable: a rigged soda machine, a
 * sign with a loose letter, and a door. Each test begins with Fly, moves the ship by position or
 * key, runs the clock for a set time and then looks at the scene objects and STATE. The times are
 * cut close to the moments when something changes, so a changed delay in a peril shows up here.
 */
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "rescue/flight/flight_fixture.h"
#include "rescue/perils/qelm1.h"
#include "rescue/perils/soda_machine_detonator.h"

namespace skyhook {
namespace {

class PerilsTest : public FlightTest {
 protected:
  // The result is a Ref, which turns false once the machine is destroyed; the test relies on that
  // to see the explosion.
  static Ref<SceneObject> RigMachineAt(Vec3 position) {
    return SodaMachineDetonator::Attach(Instantiate("Prefabs/sodamachine2_standing_smoking", position)).Object();
  }
};

TEST_F(PerilsTest, ARiggedMachineWarnsShakesAndBumpsOnlyAShipThatStays) {
  for (const bool stays : {true, false}) {
    Fly(kTwoEngines, 2);
    // These two stand just outside the trigger's reach, one to the side and one above, and must
    // outlast the whole round.
    const Ref<SceneObject> tooFar = RigMachineAt({-9.5f, 0, 5});
    const Ref<SceneObject> tooHigh = RigMachineAt({0, 6.5f, 5});
    const Ref<SceneObject> machine = RigMachineAt({8, 0, 5});
    RunSeconds(3.9f);
    EXPECT_THAT(machine->Position(), IsNear({8, 0, 5}));
    Drive("until text SODA MACHINE CRITICAL!");
    // The ship leaves after the warning, which does not call off the explosion but spares the ship
    // its bump.
    if (!stays) Ship().SetPosition({40, 2, 0});

    RunSeconds(2.5f);
    EXPECT_THAT(machine->Position(), testing::AllOf(IsNear({8, 0, 5}, 0.41f), testing::Not(IsNear({8, 0, 5}))));

    // The shaking has to follow game time. The scale is put back to 1 afterwards so that the
    // countdown can go on.
    Clock::SetTimeScale(0);
    const Vec3 shaken = machine->Position();
    RunFrames(3);
    EXPECT_EQ(machine->Position(), shaken) << "it stands still in a pause";
    Clock::SetTimeScale(1);

    RunSeconds(1.6f);
    EXPECT_FALSE(machine);
    EXPECT_THAT(FindObject("sodamachine2_explodes")->Position(), IsNear({8, 1, 5}, 0.41f));
    EXPECT_EQ(STATE::ImpactCounter, stays ? 1 : 0);
    EXPECT_EQ(STATE::GetWicWarning(), stays);

    Drive("tap Tab");
    RunSeconds(12);
    EXPECT_TRUE(tooFar && tooHigh);
  }
}

TEST_F(PerilsTest, TheSignsLetterFallsWhenTheShipComesNearAndNeverComesToRest) {
  Fly(kTwoEngines, 2);
  const qelm1& sign = qelm1::Create({20, 0, 5});
  const auto swing = [&] { return EulerAngles(sign.theS->LocalRotation()).y; };
  RunSeconds(3);
  EXPECT_FALSE(sign.tripped);

  Ship().SetPosition({7, 2, 0});
  RunSeconds(0.7f);
  const auto& sparks = FindObject("qelm1_sparks")->RequireComponent<ParticleEmitter>();
  EXPECT_GT(sparks.ParticleCount(), 0);
  // The product is compared, so the sparks must fall at 32 whatever the strength of the world's
  // gravity.
  EXPECT_NEAR(sparks.gravityModifier * Physics::Gravity().y, -32, 1e-3f);
  EXPECT_EQ(swing(), 0);

  RunSeconds(20);
  // Both start beyond the expected values, so the first frame replaces them. The 130 frames must
  // span a whole swing, 30 degrees to either side of 180.
  float least = 360, most = 0;
  for (int i = 0; i < 130; ++i) {
    RunFrames(1);
    least = std::min(least, swing());
    most = std::max(most, swing());
  }
  EXPECT_NEAR(least, 150, 0.1f);
  EXPECT_NEAR(most, 210, 0.1f);
}

TEST_F(PerilsTest, ADoorIsOpenWhileTheShipIsLanded) {
  Fly(kTwoEngines, 2, "- {name: Door, components: [MeshRenderer: {mesh: Quad}, DoorController: {theDoor: .}]}");
  // The door opens by sliding its texture, not by moving: an offset of 0.5 is open and 0 is shut.
  const auto offset = [] { return FindObject("Door")->RequireComponent<Renderer>().SharedMaterial()->textureOffset.y; };
  RunSeconds(2);
  EXPECT_NEAR(offset(), 0.5f, 1e-3f);
  Drive("down UpArrow");
  RunSeconds(2);
  EXPECT_NEAR(offset(), 0, 1e-3f);
}

}  // namespace
}  // namespace skyhook
