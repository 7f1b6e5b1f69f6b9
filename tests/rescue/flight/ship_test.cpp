/*
 * Checks how ships fly: take-off and landing for every ship definition, steering, braking, fuel,
 * and the smoke and flare that go with a ship. Settings are stored first and take effect when Fly
 * builds the next ship, after which touches or keys steer it. Results are read from the rigid
 * body, so the expected numbers depend on the simulation, and most of them carry a tolerance.
 */
#include <fmt/core.h>

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "rescue/flight/flight_fixture.h"
#include "rescue/ship/flarepoint_sizer_driver.h"
#include "rescue/ship/pogo_brake.h"
#include "rescue/ship/ship_ctrl_fixed2_engine.h"
#include "rescue/ship/ship_ctrl_gimbal1_engine.h"
#include "rescue/ship/smoke_puff.h"

namespace skyhook {
namespace {

// On a touch screen of 720 by 1280.
constexpr Vec2 kFullPower{360, 1100};
// Same height as full power, but at the left edge, so the thrust stays full while the steering
// goes to its limit.
constexpr Vec2 kFullPowerHardLeft{10, 1100};
constexpr Vec2 kLeftButton{60, 1220};
constexpr Vec2 kRightButton{660, 1220};

class ShipTest : public FlightTest {
 protected:
  // The finger positions above hold only for this flavour and window size.
  ShipTest() { Launch("--flavour touch --size 720x1280"); }

  /// The ship comes to rest, lifts off while the `fingers` are down, and comes to rest again, all unharmed.
  void Hop(std::initializer_list<Vec2> fingers) {
    // For some frames, since a ship on springs also stands still for a moment at the bottom of a bounce.
    int stillFrames = 0;
    // True after 21 resting frames in a row; one moving frame starts the count again. The count is
    // kept between the two waits, but the ship is in the air when the second one begins, so the
    // first check clears it.
    const auto isAtRest = [&] {
      stillFrames = STATE::YouAreLanded && Length(Body().Velocity()) < 0.01f ? stillFrames + 1 : 0;
      return stillFrames > 20;
    };
    RunUntil(isAtRest, "the first landing");
    const float ground = Ship().Position().y;

    int count = 0;
    // Fingers are numbered from 0 in the order given and lifted in reverse, so each number touched
    // is also released.
    for (const Vec2 finger : fingers) Touch(finger, count++);
    RunUntil([&] { return Ship().Position().y > ground + 1; }, "the take-off");
    EXPECT_FALSE(STATE::YouAreLanded);

    while (count > 0) Drive(fmt::format("lift {}", --count));
    RunUntil(isAtRest, "the second landing");
    EXPECT_NEAR(Ship().Position().y, ground, 0.15f);
    EXPECT_NEAR(Roll(), 0, 2);
    EXPECT_EQ(STATE::ImpactCounter, 0);
  }
};

TEST_F(ShipTest, EveryShipTakesOffAndLands) {
  for (const Difficulty difficulty : {Difficulty::CASUAL, Difficulty::INSANE}) {
    SETTINGS::SetSkyhookDifficulty(difficulty);
    for (int number = 0; number < ShipCtrlGimbal1Engine::GetShipdefCount(); ++number) {
      SCOPED_TRACE(fmt::format("{} at {}", ShipCtrlGimbal1Engine::GetShipdefName(number), NameOf(difficulty)));
      // The number is read when the ship is built, so it has to be stored before Fly.
      SETTINGS::SetShipGimbalNumber(number);
      Fly(kOneEngine);
      Hop({kFullPower});
    }
    for (int number = 0; number < ShipCtrlFixed2Engine::GetShipdefCount(); ++number) {
      SCOPED_TRACE(fmt::format("{} at {}", ShipCtrlFixed2Engine::GetShipdefName(number), NameOf(difficulty)));
      SETTINGS::SetShipFixedNumber(number);
      Fly(kTwoEngines);
      Hop({kLeftButton, kRightButton});
    }
    Fly(kTurnAndThrust);
    Hop({{700, 980}});
  }
}

TEST_F(ShipTest, InWeakGravityAShipOnOneFootSettlesOnBothAndStaysPut) {
  SETTINGS::SetSkyhookDifficulty(Difficulty::CASUAL);
  // Lower than the usual 3, and tilted by 12 degrees, so that one foot touches first and the ship
  // has to rock onto the other.
  Fly(kTwoEngines, 2.25f);
  Ship().SetRotation(Euler(0, 0, 12));
  RunSeconds(8);
  EXPECT_NEAR(Roll(), 0, 0.5f);

  // Measured only after the ship has settled; in 30 seconds it may not creep by more than 0.01.
  const Vec3 place = Ship().Position();
  RunSeconds(30);
  EXPECT_THAT(Ship().Position(), IsNear(place, 0.01f));
  EXPECT_TRUE(STATE::YouAreLanded);
}

TEST_F(ShipTest, GravityAndMassFollowTheDifficultyAndStoredNonsenseTakesTheNearestEntry) {
  // -1 lies below the first entry and gets the values of 0, gravity -0.4 and mass 1.8. From 1 on
  // the mass is 3 while gravity still grows.
  const struct {
    int difficulty;
    float gravity;
    float mass;
  } cases[] = {{0, -0.4f, 1.8f}, {1, -0.8f, 3}, {3, -3.2f, 3}, {4, -3.2f, 3}, {-1, -0.4f, 1.8f}};
  for (const auto& [difficulty, gravity, mass] : cases) {
    SETTINGS::SetSkyhookDifficulty(static_cast<Difficulty>(difficulty));
    Fly(kTwoEngines);
    EXPECT_THAT(Physics::Gravity(), IsNear({0, gravity, 0})) << difficulty;
    EXPECT_FLOAT_EQ(Body().Mass(), mass) << difficulty;
  }

  // 99 lies beyond the end of the list and -3 before its start; both must still produce a ship.
  SETTINGS::SetShipFixedNumber(99);
  Fly(kTwoEngines);
  EXPECT_EQ(Ship().Name(), "Lander_2Engine");
  SETTINGS::SetShipGimbalNumber(-3);
  Fly(kOneEngine);
  EXPECT_EQ(Ship().Name(), "L2E_Nubo_Combined2020");
}

TEST_F(ShipTest, TheNozzleSnapsToTheSliderAndDriftsBackToCentre) {
  SETTINGS::SetSwapControlsBottomSlider(false);
  SETTINGS::SetShipGimbalNumber(2);
  Fly(kOneEngine, kHighUp);
  // Signed angle of the middle engine relative to the ship, so that -60 is not read as 300.
  const auto nozzle = [] { return DeltaAngle(0, EulerAngles(Ship().FindChild("EngineC")->LocalRotation()).z); };
  EXPECT_FALSE(Ship().FindChild("EngineL")->IsActive());

  Touch(kFullPowerHardLeft);
  RunFrames(2);
  // Two frames are enough for the full 60 degrees: the nozzle jumps to the slider instead of
  // turning towards it.
  EXPECT_NEAR(nozzle(), -60, 0.01f);

  Drive("lift 0");
  RunSeconds(1.5f);
  // 30 degrees in 1.5 seconds is a rate of 20 per second. The next 2 seconds would allow 40, more
  // than the 30 left, so the nozzle has to stop at the centre.
  EXPECT_NEAR(nozzle(), -30, 1);
  RunSeconds(2);
  EXPECT_NEAR(nozzle(), 0, 0.01f);
}

TEST_F(ShipTest, WithTheBrakeSteeringTurnsTheShipWithoutPushingIt) {
  SETTINGS::SetSwapControlsBottomSlider(false);
  SETTINGS::SetSwapControlsDualButtons(false);
  const struct {
    ShipType type;
    Vec2 finger;
    float turn;
  } cases[] = {{kOneEngine, kFullPowerHardLeft, 1}, {kTwoEngines, kLeftButton, -1}, {kTwoEngines, kRightButton, 1}};

  for (const auto& [type, finger, turn] : cases) {
    for (const bool brake : {true, false}) {
      SETTINGS::SetPogoBrakeEnabled(brake);
      Fly(type, kHighUp);
      Touch(finger);
      RunSeconds(1);
      Drive("lift 0");
      // `turn` is the expected sign of the roll, so the product is positive for a turn the right
      // way. The left button gives a negative roll.
      EXPECT_GT(Roll() * turn, 3);
      // Works in both directions: with the brake the sideways speed stays under 0.005, and without
      // it the ship must exceed that.
      EXPECT_EQ(std::abs(Body().Velocity().x) < 0.005f, brake);
    }
  }
}

TEST_F(ShipTest, ThePogoBrakeStopsTheSpinOnceSteeringEnds) {
  SETTINGS::SetEngineThrottleResponsiveness(1);
  Fly(kTwoEngines, kHighUp);
  Ship().AddComponent<PogoBrake>();
  const float usualDrag = Body().AngularDrag();

  Touch(kLeftButton);
  RunSeconds(1);
  const float spin = std::abs(Body().AngularVelocity().z);
  // While steering lasts the brake leaves the drag alone. It must also be back at this value at
  // the end, once the spin is gone.
  EXPECT_EQ(Body().AngularDrag(), usualDrag);

  Drive("lift 0");
  RunSeconds(0.2f);
  EXPECT_LT(std::abs(Body().AngularVelocity().z), spin / 20);
  EXPECT_EQ(Body().AngularDrag(), usualDrag);
}

TEST_F(ShipTest, TheTurnAndThrustShipTurnsAtAFixedRateAndPushesWhereItPoints) {
  Fly(kTurnAndThrust, kHighUp);
  // A slight spin from outside, which the ship must remove completely, as the check for zero below
  // shows.
  Body().SetAngularVelocity({0, 0, 0.01f});
  Drive("down RightArrow");
  RunSeconds(0.5f);
  Drive("up RightArrow");
  RunSeconds(0.2f);
  // 0.5 seconds for 90 degrees is a rate of 180 per second, and the ship keeps its heading after
  // the key is released.
  EXPECT_NEAR(Roll(), -90, 4);
  EXPECT_THAT(Body().AngularVelocity(), IsNear(kZero));

  Drive("down UpArrow");
  RunSeconds(1);
  // Rolled by -90 degrees, the ship's top points along +x, so thrust shows up as sideways speed.
  EXPECT_GT(Body().Velocity().x, 0.5f);
}

TEST_F(ShipTest, FuelBurnsOnlyInCombatAndAnEmptyTankCutsTheEngines) {
  SETTINGS::SetEngineThrottleResponsiveness(1);
  Cubby& fuel = CBM::Combat::PlayerFuelAmount();
  CBM::Combat::PlayerFuelEnabled().SetbValue(true);
  fuel.SetfValue(3);
  Fly(kTwoEngines, kHighUp);
  Drive("down UpArrow");
  RunSeconds(1);
  // Fuel is enabled and the engines run, but outside combat nothing may be burnt.
  EXPECT_EQ(fuel.fValue(), 3);

  STATE::InitGame(true);
  RunSeconds(1);
  // Full thrust burns 2 units per second, so 3 becomes 1.
  EXPECT_NEAR(fuel.fValue(), 1, 0.05f);

  // Another 0.6 seconds would need 1.2 units with only 1 left, so the tank is empty when the climb
  // is read.
  RunSeconds(0.6f);
  const float climb = Body().Velocity().y;
  RunSeconds(0.5f);
  // Stops at exactly 0 rather than going below, and the ship loses speed although the key is still
  // down.
  EXPECT_EQ(fuel.fValue(), 0);
  EXPECT_LT(Body().Velocity().y, climb);
}

TEST_F(ShipTest, SmokeClearsAndDoesNotPileUpInAPause) {
  Fly(kOneEngine, kHighUp);
  Touch(kFullPower);
  RunSeconds(1);
  // The count taken here is the measure for the pause, which may neither add puffs nor remove any.
  const size_t puffs = FindComponents<SmokePuff>().size();
  EXPECT_THAT(puffs, testing::AllOf(testing::Ge(22), testing::Le(32)));

  Clock::SetTimeScale(0);
  RunFrames(60);
  EXPECT_EQ(FindComponents<SmokePuff>().size(), puffs);

  Clock::SetTimeScale(1);
  Drive("lift 0");
  // With the engine off, the last puffs must be gone within 0.6 seconds.
  RunSeconds(0.6f);
  EXPECT_THAT(FindComponents<SmokePuff>(), testing::IsEmpty());
}

TEST_F(ShipTest, TheFlareFollowsTheShipAndEndsWithIt) {
  Fly(kTwoEngines, kHighUp);
  const Ref<SceneObject> flare = Instantiate("Prefabs/20160613_flarepoint_quad");
  const Vec3 scale = flare->LocalScale();
  // The size comes from a function; a constant one gives a fixed scale to compare with, three
  // times the original.
  FlarepointSizerDriver::Attach(*flare, Ship(), [] { return 0.2f; });
  RunSeconds(1);
  EXPECT_THAT(flare->Position(), IsNear(Ship().Position(), 0.02f));
  EXPECT_THAT(flare->LocalScale(), IsNear(scale * 3.0f));

  STATE::YouExplode("test");
  RunFrames();
  // Nothing destroys the flare directly; it has to end by itself when its ship explodes.
  EXPECT_FALSE(flare);
}

}  // namespace
}  // namespace skyhook
