/*
 * Sets up a race in a fixed order: game state, level, ship, then surroundings. A routine then
 * waits for the ship's end, stops the race clock and loads the scene again. It works on the
 * `STATE` globals throughout.
 */
#include "testscenes/race/ztestonly_race.h"

#include "framework/behaviours/body_helpers.h"
#include "framework/input/my_input.h"
#include "framework/playfield/starfield_controller.h"
#include "framework/playfield/xy_bounds_tester.h"
#include "framework/sound/audio.h"
#include "rescue/camera/cam_follow.h"
#include "rescue/camera/look_away.h"
#include "rescue/damage/damage_manager.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/state/flight_state.h"
#include "testscenes/race/race_timer.h"

namespace skyhook {
namespace {

constexpr float kStarfieldDepth = 20;
constexpr float kWreckSeconds = 3;

void SetUpShip() {
  STATE::combatControlType = CombatControlType::NO_COMBAT;
  STATE::SetupSkyhookPlayerShip();
  STATE::goPlayer->AddComponent<WakeUpRigidbody>();
  STATE::RandomizePlayerStartLocation();
  // Leaving the bounds is handled as an explosion of the ship.
  XYBoundsTester::Attach(*STATE::goPlayer, [](SceneObject&) { STATE::YouExplode("Out Of Bounds"); });
}

void SetUpSurroundings() {
  STATE::SetupSkyhookLighting();
  STATE::SetupSkyhookCamera();
  StarfieldController::Create(STATE::ccg->Object(), kStarfieldDepth);
  LookAway::InitWave();
  AUDIO::InitForScene();
  DamageManager::InitWave();
  STATE::WarningInitWave();
}

}  // namespace

void ztestonly_race::OnStart() {
  MyInput::Instance()->SetInputGameMode(MyInput::InputGameMode::PLAYING_EMPLOYEE_RESCUE);
  STATE::InitGame(false);
  STATE::ResetMissionTimer();
  RescueeFactory::ClearRescueeList();
  // Set before `SetUpShip`, which draws a start location; the starts belong to the course.
  STATE::goLevel = course;
  SetUpShip();
  SetUpSurroundings();
  Run(StartOverAfterCrash());
}

Routine ztestonly_race::StartOverAfterCrash() {
  while (!STATE::YouAreDead()) co_await NextFrame();
  // Stopped before the wait, or the clock would run on for 3 more seconds.
  RaceTimer::StopRace();
  co_await Seconds(kWreckSeconds);
  STATE::GotoScene(std::nullopt);
}

}  // namespace skyhook
