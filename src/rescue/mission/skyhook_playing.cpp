/*
 * Sets up a rescue mission in a routine that spans two frames. The first frame resets the flight
 * state and creates the valley; the second lights it and adds the ship, then the camera, sound and
 * reminders. From then on the added components carry the mission and share what they know through
 * STATE.
 */
#include "rescue/mission/skyhook_playing.h"

#include "cubby/cbm.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "framework/behaviours/body_helpers.h"
#include "framework/input/my_input.h"
#include "framework/playfield/starfield_controller.h"
#include "framework/product/performance_configuration.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/focus_watcher_pauser.h"
#include "framework/scenes/scene_names.h"
#include "framework/settings/settings.h"
#include "framework/sound/asset_preloader.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/panels/resume_game_button.h"
#include "rescue/camera/cam_follow.h"
#include "rescue/camera/look_away.h"
#include "rescue/damage/damage_manager.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/landing/landed_indicator.h"
#include "rescue/mission/rescuee_overall_goal_controller.h"
#include "rescue/mission/space_taxi_game_controller.h"
#include "rescue/radar/green_dot_reminder.h"
#include "rescue/radar/radar_system.h"
#include "rescue/ship/pogo_brake.h"
#include "rescue/state/flight_state.h"
#include "rescue/state/mission_control.h"
#include "rescue/valley/level_maker_space_taxi.h"

namespace skyhook {
namespace {

constexpr float kStarfieldDepth = 20;
constexpr float kReadyVoiceDelaySeconds = 0.8f;

/// Low, so that a ship that is slowly toppling in weak gravity does not fall asleep.
constexpr float kSleepThreshold = 0.001f;

/// So that the first explosion does not stutter.
Routine Preload() {
  Resources::LoadAll<AudioClip>("Sounds");
  Routine templates = PreloadTemplates();
  co_await templates;
}

}  // namespace

// The three steps depend on their order: SetUpShip requires the goal controller that BeginMission
// adds, and the frame break lies between the creation of the valley and everything that is placed
// in it.
Routine skyhook_playing::SetUp() {
  BeginMission();
  co_await NextFrame();
  if (!STATE::goLevel) STATE::goLevel = FindObject("TheLevel");
  STATE::SetupSkyhookLighting();
  SetUpShip();
  SetUpSurroundings();
}

Routine skyhook_playing::PlayGameReadyVoice() {
  co_await Seconds(kReadyVoiceDelaySeconds);
  SayOneOf(&AudioVoiceSchedule::MissionStart);
}

void skyhook_playing::BeginMission() {
  MyInput::Instance()->SetInputGameMode(MyInput::InputGameMode::PLAYING_EMPLOYEE_RESCUE);
  CBM::MissionDescription().SetValue("EmployeeRescue");
  // Runs beside the set-up, which does not wait for the loading to finish.
  Run(Preload());
  Object().AddComponent<Escape>().WhereTo = mainmenu::s_SkyhookGameMenu;

  STATE::LoadAVS();
  Object().AddComponent<SpaceTaxiGameController>();
  STATE::InitGame(false);
  STATE::ResetMissionTimer();
  // Comes before the valley is created, so that the list starts empty for the new mission.
  RescueeFactory::ClearRescueeList();
  Object().AddComponent<RescueeOverallGoalController>();

  // Counts missions begun, not missions completed: one that is given up half-way has already been
  // added.
  Cubby& missionsStarted = CBM::SpaceTaxiLevelCycler();
  missionsStarted.SetiValue(missionsStarted.iValue() + 1);
  STATE::goLevel = LevelMakerSpaceTaxi::Create();
}

void skyhook_playing::SetUpShip() {
  STATE::combatControlType = CombatControlType::NO_COMBAT;
  STATE::SetupSkyhookPlayerShip();
  Object().AddComponent<LandedIndicator>();
  Object().AddComponent<RadarSystem>();

  // The ship is taken from goPlayer, so SetupSkyhookPlayerShip has to run first.
  SceneObject& ship = *STATE::goPlayer;
  if (SETTINGS::PogoBrakeEnabled()) ship.AddComponent<PogoBrake>();
  ship.AddComponent<WakeUpRigidbody>();
  STATE::RandomizePlayerStartLocation();
  // Home is where the ship starts, so this must follow the random placing. The goal controller
  // later puts its homeward blip at this point.
  RequireComponent<RescueeOverallGoalController>().HomeBasePosition = ship.Position();
}

void skyhook_playing::SetUpSurroundings() {
  STATE::SetupSkyhookCamera();
  AUDIO::InitForScene();
  DamageManager::InitWave();
  STATE::WarningInitWave();
  LookAway::InitWave();
  StarfieldController::Create(STATE::ccg->Object(), kStarfieldDepth);
  // Left to run by itself: it waits 0.8 seconds before it speaks, while the set-up goes on.
  Run(PlayGameReadyVoice());
  Physics::SetSleepThreshold(kSleepThreshold);

  Object().AddComponent<GreenDotReminder>();
  Object().AddComponent<ResumeGameButton>().EnableFlipControlsButton = true;
  MUSIC::PlayingPlay();
  FocusWatcherPauser::Create();
  PerformanceControlRealShadows::ConnectToAllLights();
}

}  // namespace skyhook
