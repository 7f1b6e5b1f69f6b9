/*
 * Assembles a playable level and then runs its fuel gauge and mission clock. StartUp is a routine
 * spread over several frames: it adds the level's scenes, waits for the spawn object, resets the
 * mission, and only then sets up the ship and what is attached to it. LevelToLoad is static, so it
 * can be set before the scene is entered, and OnDisable drops it. The ship is shared through
 * STATE::goPlayer.
 */
#include "combat/scenes/combat_playing.h"

#include "combat/scenes/combat_newgame.h"
#include "combat/state/combat.h"
#include "combat/weapons/player_weapon_launcher.h"
#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "framework/input/my_input.h"
#include "framework/playfield/starfield_controller.h"
#include "framework/playfield/xy_bounds_tester.h"
#include "framework/product/configure.h"
#include "framework/product/performance_configuration.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/focus_watcher_pauser.h"
#include "framework/settings/settings.h"
#include "framework/sound/asset_preloader.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/panels/resume_game_button.h"
#include "rescue/camera/cam_follow.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/damage/damage_manager.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr float kStarfieldDepth = 40;

void AddScene(std::string_view scene) { STATE::GotoScene(scene, /*additive=*/true); }

// Looks up STATE::goPlayer at each call instead of holding on to a ship, and gives zero when there
// is no ship or no body. The launcher receives the function itself, not a velocity.
Vec3 ShipVelocity() {
  const Rigidbody* body = STATE::goPlayer ? STATE::goPlayer->GetComponent<Rigidbody>() : nullptr;
  return body ? body->Velocity() : kZero;
}

void ResetMission() {
  STATE::InitGame(/*combatMode=*/true);
  STATE::ResetMissionTimer();
  STATE::AddBaseScore(0);
  // Otherwise a crash would count the passengers of the last rescue mission among its dead.
  RescueeFactory::ClearRescueeList();
  AUDIO::InitForScene();
}

void LaunchShip(Vec3 position) {
  SETTINGS::SetShipType(configure::TV() ? STATE::SHIPTYPE::TWIN_ENGINE_FIXED_ROTATION_FREE
                                        : STATE::SHIPTYPE::ASTEROIDS);
  SETTINGS::SetEngineCount(2);
  STATE::combatControlType = CombatControlType::BOMBS;
  STATE::SetupSkyhookPlayerShip();
  PlayerWeaponLauncher::Attach(*STATE::goPlayer, ShipVelocity);
  // The ship is set up first and moved to the spawn point afterwards; goPlayer is used from here
  // on without a check.
  STATE::goPlayer->SetPosition(position);

  STATE::SetupSkyhookCamera();
  DamageManager::InitWave();
  STATE::WarningInitWave();
  StarfieldController::Create(STATE::ccg->Object(), kStarfieldDepth);
}

void UpdateFuelDisplay() {
  // The gauge shows a fraction: 15 left in a tank of 60 gives 0.25. A tank size of zero or less
  // leaves the display as it was and avoids the division.
  const float full = CBM::Combat::PlayerFuelFull().fValue();
  // Its listeners only show it, so a tank that stays as full need not tell them again.
  if (full > 0) CBM::Combat::PlayerFuelDisplay().SetfValueIfDifferent(CBM::Combat::PlayerFuelAmount().fValue() / full);
}

// The clock waits for the player's first input. That frame only switches it on, and time is added
// from the next frame. After death the timer still counts as running, but the elapsed time stands
// still.
void RunMissionClock() {
  if (STATE::MissionTimerRunning()) {
    if (!STATE::YouAreDead()) STATE::MissionElapsedTime += Clock::DeltaTime();
  } else if (SkyhookUIButtons::AnyInputThisFrame) {
    STATE::SetMissionTimerRunning(true);
  }
}

}  // namespace

Routine combat_playing::StartUp() {
  MyInput::Instance()->SetInputGameMode(MyInput::InputGameMode::PLAYING_COMBAT_MODE);
  // Without a level the routine ends here, before any music, scene or ship has been touched.
  if (!LevelToLoad) {
    STATE::GotoScene(combat_newgame::s_CombatModeStartGame);
    co_return;
  }
  LoadLevel();
  // The added scenes' objects need not exist yet, so it waits a frame and then looks once a frame.
  // Each level therefore has to contain an object named kPlayerSpawn, or the ship is never
  // launched.
  co_await NextFrame();
  while (!FindObject(kPlayerSpawn)) co_await NextFrame();

  ResetMission();
  LaunchShip(FindObject(kPlayerSpawn)->Position());
  OfferPause();
  // Has to follow LaunchShip, since the tester is attached to the ship.
  XYBoundsTester::Attach(*STATE::goPlayer, [](SceneObject&) { STATE::YouExplode("Out Of Bounds"); });
  PerformanceControlRealShadows::ConnectToAllLights();
}

void combat_playing::LoadLevel() {
  MUSIC::MainmenuStop();
  MUSIC::PlayingPlay();
  // Comes before the level's scenes are added, so that a CombatConfigureFuel in one of them can
  // replace the fuel written here.
  COMBAT::SetupGlobalValues();
  AddScene(combat_newgame::s_CombatModeUI);
  AddScene(mainmenu::s_SharedUI);
  AssetPreloader::Create();
  // Kept for OfferPause, which turns on the confirmation once the ship is there; until then,
  // leaving the level does not ask for one.
  escape_ = Escape::AttachToMenu(Object(), combat_newgame::s_CombatModeStartGame);
  for (const std::string& scene : LevelToLoad->Scenes) AddScene(scene);
}

void combat_playing::OfferPause() {
  Object().AddComponent<ResumeGameButton>().EnableFlipControlsButton = true;
  escape_->NeedConfirmation = true;
  FocusWatcherPauser::Create();
}

void combat_playing::OnFrame() {
  UpdateFuelDisplay();
  RunMissionClock();
}

}  // namespace skyhook
