/*
 * Builds a small flight from a YAML template and gives tests the means to crash the ship and touch
 * the screen. Fly stores the ship type, opens the scene, and then runs the setup steps that fill
 * the static flight state, so the other helpers work only after it.
 */
#include "rescue/flight/flight_fixture.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "rescue/camera/look_away.h"
#include "rescue/damage/damage_manager.h"

namespace skyhook {
namespace {

// fmt turns doubled braces into single ones and fills {} with the start height and the extra
// objects. Text passed in as an argument is not parsed again, so extra objects use single braces.
// The ground box is 10 high and centred at -5, which puts its top at y = 0.
constexpr std::string_view kArena = R"(
- {{name: Camera, components: [Camera]}}
- name: Level
  children:
    - {{name: Ground, tag: landable, position: [0, -5, 0], components: [BoxCollider: {{size: [400, 10, 20]}}]}}
    - {{name: Starts, children: [{{position: [0, {}, 0]}}]}}
{}
)";

/// Of the upturned ship's origin, when its hull is about to touch.
constexpr float kGrazingHeight = 1.42f;

}  // namespace

void FlightTest::Fly(ShipType type, float height, const std::string& moreObjects) {
  // The type has to be stored before the player ship is set up below.
  SETTINGS::SetShipType(type);
  OpenScene(fmt::format(kArena, height, moreObjects), fmt::format("flight{}", ++flights_));
  STATE::ResetMissionTimer();
  STATE::goLevel = FindObject("Level");
  STATE::SetupSkyhookLighting();
  STATE::SetupSkyhookPlayerShip();
  STATE::RandomizePlayerStartLocation();
  STATE::SetupSkyhookCamera();
  DamageManager::InitWave();
  STATE::WarningInitWave();
  LookAway::InitWave();
  RunFrames();
}

void FlightTest::HitGroundAt(float speed) {
  Ship().SetPosition({0, kGrazingHeight, 0});
  Ship().SetRotation(Euler(0, 0, 180));
  Body().SetVelocity(kDown * speed);
  // Compared with the count before the hit, since a bump raises the counter while a fatal hit only
  // sets YouAreDead; either ends the wait.
  const int impacts = STATE::ImpactCounter;
  RunUntil([&] { return STATE::YouAreDead() || STATE::ImpactCounter > impacts; }, "the hit");
}

void FlightTest::Touch(Vec2 point, int finger) { Drive(fmt::format("touch {} {} {}", finger, point.x, point.y)); }

}  // namespace skyhook
