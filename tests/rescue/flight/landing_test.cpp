/*
 * Checks when a touchdown counts as a landing and what a pad then does: refuel, reload, switch
 * objects or complete the mission. The pad tests share one scene with a pad at the origin and
 * three named objects that serve as switches and conditions. They measure time on the pad by
 * lifting the ship away and putting it back at its old position.
 */
#include "cubby/cbm.h"
#include "engine/scene/scenes.h"
#include "rescue/flight/flight_fixture.h"
#include "rescue/landing/landed_upon_sensor.h"

namespace skyhook {
namespace {

class LandingTest : public FlightTest {
 protected:
  /// Lands on a pad that carries `components`. Its deck passes the landing up to it.
  void LandOnPad(const std::string& components) {
    // The caller's components go in as a YAML flow list. The deck is 2 high, so its top is at y =
    // 1, and the ship drops onto it from 3. Hint starts inactive, and FindObject does not find it
    // until it is switched on.
    Fly(kTwoEngines, 3,
        R"(
- {name: Target}
- {name: Key}
- {name: Hint, active: false}
- name: Pad
  components: )" +
            components + R"(
  children:
    - {tag: landable, components: [BoxCollider: {size: [8, 2, 8]}, LandedUponSensor: {preset: REFLECT_UPWARDS}]}
)");
    RunUntil([] { return STATE::YouAreLanded; }, "the landing");
  }

  void LeavePad() {
    // The frames after the move let the contact with the deck end before the test goes on.
    Ship().Move(kUp * kHighUp);
    RunFrames(3);
  }
};

TEST_F(LandingTest, OutsideCombatOnlyAnUprightShipHasLanded) {
  Fly(kTwoEngines, kHighUp);
  // The limit is 10 degrees to either side: 350.1 is a roll of -9.9 and still lands, 349 is -11
  // and does not. In combat even 90 counts.
  const struct {
    bool combat;
    float roll;
    bool landed;
  } cases[] = {
      {false, 9.9f, true}, {false, 10.1f, false}, {false, 350.1f, true}, {false, 349, false}, {true, 90, true}};
  for (const auto& [combat, roll, landed] : cases) {
    STATE::InitGame(combat);
    Ship().SetRotation(Euler(0, 0, roll));
    STATE::LandingGearTouched(*FindObject("Ground"));
    EXPECT_EQ(STATE::YouAreLanded, landed) << roll;
  }
}

TEST_F(LandingTest, APadServesOnceAfterAnUnbrokenSecond) {
  Cubby& fuel = CBM::Combat::PlayerFuelAmount();
  CBM::Combat::PlayerFuelFull().SetfValue(40);
  fuel.SetfValue(1);
  LandOnPad("[LandedUponSensor: {preset: REFUEL}]");
  RunSeconds(0.8f);
  const Vec3 onPad = Ship().Position();
  LeavePad();
  // Two stays of 0.8 seconds add up to 1.6, but neither reaches a full second, so the tank must
  // still hold 1.
  Ship().SetPosition(onPad);
  RunSeconds(0.8f);
  EXPECT_EQ(fuel.fValue(), 1);

  // Brings the second stay to 1.2 unbroken seconds, which fills the tank.
  RunSeconds(0.4f);
  EXPECT_EQ(fuel.fValue(), 40);
  // Emptied again while the ship stays put, to show that the same stay does not serve twice.
  fuel.SetfValue(1);
  RunSeconds(2);
  EXPECT_EQ(fuel.fValue(), 1);
}

TEST_F(LandingTest, APadReloadsAndSwitchesObjects) {
  LandOnPad(
      "[LandedUponSensor: {preset: RELOAD}, LandedUponEnableDisable: {EnableThese: [/Key], DisableThese: [/Target]}]");
  CBM::Combat::PlayerBombAmmoCount().SetiValue(0);
  // Key is active in the scene, so its absence shows that the pad holds it off until it serves.
  EXPECT_FALSE(FindObject("Key"));
  RunSeconds(1.2f);
  EXPECT_EQ(CBM::Combat::PlayerBombAmmoCount().iValue(), 10);
  EXPECT_TRUE(FindObject("Key"));
  EXPECT_FALSE(FindObject("Target"));
}

TEST_F(LandingTest, TheGoalPadHintsUntilItsConditionsAreMetAndThenCompletesOnce) {
  LandOnPad(R"([LandedUponSensor: {preset: MISSION_COMPLETE, MustBeOFF: [/Target], MustBeON: [/Key],
                                   ActivateIfConditionsUnmet: [/Hint]}])");
  int completions = 0;
  // The signal is static, so it is replaced to drop listeners connected earlier.
  LandedUponSensor::MissionCompleted = {};
  LandedUponSensor::MissionCompleted.Connect(*STATE::goLevel, [&] { ++completions; });
  // Key is on but Target is not yet off, so one condition fails and the hint appears.
  RunSeconds(1.5f);
  EXPECT_TRUE(FindObject("Hint"));

  SceneObject& key = *FindObject("Key");
  // Key goes off before Target is destroyed, so the conditions are never all met in between; the
  // hint must stay up without a flicker while the reason for it changes.
  key.SetActive(false);
  Destroy(*FindObject("Target"));
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    ASSERT_TRUE(FindObject("Hint")) << frame;
  }

  const Vec3 onPad = Ship().Position();
  LeavePad();
  RunSeconds(2);
  EXPECT_FALSE(FindObject("Hint"));
  Ship().SetPosition(onPad);
  // The ship has been falling for two seconds; without this it would hit the pad at speed.
  Body().SetVelocity(kZero);
  RunSeconds(1.5f);
  EXPECT_TRUE(FindObject("Hint"));

  key.SetActive(true);
  RunSeconds(0.1f);
  EXPECT_FALSE(FindObject("Hint"));
  // The conditions are met and the ship is gone before completion is reported. The report comes
  // later, and leaving the pad does not cancel it.
  LeavePad();
  EXPECT_EQ(completions, 0);
  RunSeconds(3);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace skyhook
