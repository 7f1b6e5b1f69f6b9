/*
 * Carries one attempt from scene load to its result. The Begin routine opens the attempt, waits
 * for the level, checks it and has SetUpPlay create the rocket, the camera and the tour; after
 * that OnFrame looks for a delivery or a crash. The state they share lives in CMGlobals: the
 * references to level and rocket, and the hit counts and damage, which the rocket's contacts raise
 * on its side. Setting cmwr ends the attempt: OnFrame and WaveFailed both return once it is set.
 */
#include "criticalmass/playing/criticalmass_playing.h"

#include <array>
#include <optional>
#include <utility>

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/menus/cm_wave_results.h"
#include "criticalmass/menus/criticalmass_gamemenu.h"
#include "criticalmass/payload/cm_goal_controller.h"
#include "criticalmass/payload/cm_payload_controller.h"
#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/tour/cm_level_explainer_basic.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/base/clock.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "framework/input/my_input.h"
#include "framework/overlays/overlay_error_message.h"
#include "framework/playfield/starfield_controller.h"
#include "framework/playfield/xy_bounds_tester.h"
#include "framework/product/performance_configuration.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/focus_watcher_pauser.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/settings/statistics.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/panels/resume_game_button.h"

namespace skyhook {
namespace {

constexpr std::array PerfectReasons{"NICE WORK!", "WELL DONE!", "YOU DID IT!", "THAT'S IT!", "COMPLETE!"};
constexpr std::array NormalReasons{"ALMOST!", "SO CLOSE!", "ARRIVED!"};

// For a level that does not say otherwise.
constexpr float kStarfieldDepth = 20;
constexpr Vec3 kPullback{0, 0, -200};

std::optional<std::string> WhatIsMissing(const CMLevelController& level) {
  if (level.starts.empty()) return "No starts found";
  if (level.payloads.empty()) return "No payloads found";
  if (level.goals.empty()) return "No goals found";
  return std::nullopt;
}

// The scene steers this through object names: an object "SuppressStarfield" prevents the
// starfield, and the z of a "StarfieldAnchor" replaces the default depth of 20.
void AddStarfield(SceneObject& camera) {
  if (FindObject("SuppressStarfield")) return;
  const SceneObject* anchor = FindObject("StarfieldAnchor");
  StarfieldController::Create(camera, anchor ? anchor->Position().z : kStarfieldDepth);
}

// A tour stop has to be a component, so a dummy stands at the CMCameraPullback's position or,
// without one, at (0, 0, -200).
CMDummyScript& CreatePullbackPoint() {
  const auto* pullback = FindComponent<CMCameraPullback>();
  CMDummyScript& dummy = CMDummyScript::Create();
  dummy.Object().SetPosition(pullback ? pullback->Object().Position() : kPullback);
  return dummy;
}

void StartTour(CMCameraController& camera) {
  CMGlobals::cmpc->SetEnabled(false);  // The tour may be a frame in coming, and the fan would flash up.
  auto& tour = CMLevelExplainerBasic::Create(
      camera, [] { MyInput::Instance()->SetInputGameMode(MyInput::InputGameMode::PLAYING_CRITICAL_MASS); });
  // Each sight is followed by a null destination. With one payload and one goal that makes four
  // pairs, and the two closing calls bring the tour to ten destinations.
  const auto dwellOn = [&tour](Component& sight, const char* prompt) {
    tour.AddDestination(sight, prompt);
    tour.AddDestination(nullptr);
  };
  dwellOn(CreatePullbackPoint(), "Prepare to play!");
  dwellOn(*CMGlobals::cmpc, "This is you...");
  for (const auto& payload : CMGlobals::cmlc->payloads) dwellOn(*payload, "Pick Up This Payload");
  for (const auto& goal : CMGlobals::cmlc->goals) dwellOn(*goal, "Take It Over Here");
  tour.AddDestination(CMGlobals::cmpc, "Off You GO!!");
  tour.AddDestination(nullptr, "Good Luck Everybody!");
}

/// It also clears `damage`, which is never carried into the next frame.
bool HasCrashed(float fragility, int hits, float& damage) {
  // The exchange comes first so that the damage is cleared whichever test decides. At fragility 1
  // a single hit is a crash, even with damage 0; at 0.5 three hits are none unless the damage
  // reaches the limit.
  return std::exchange(damage, 0) >= CMGlobals::CollisionImpactSeverityLimit || (fragility >= 1 && hits > 0);
}

// Kinematic payloads no longer answer to forces. Disabling the rocket runs its OnDisable, which
// freezes its body too, stops exhaust and engine sound and disables the fan.
void CommonPostWaveShutdown() {
  for (const auto& payload : CMGlobals::cmlc->payloads) {
    if (auto* body = payload->GetComponent<Rigidbody>()) body->SetKinematic(true);
  }
  CMGlobals::cmpc->SetEnabled(false);
}

}  // namespace

// The references are static and outlive an attempt; Begin takes a null cmlc after CreateNextLevel
// as a failed load, so an old one must not linger.
void criticalmass_playing::OnCreate() {
  CMGlobals::cmlc = nullptr;
  CMGlobals::cmpc = nullptr;
}

Routine criticalmass_playing::Begin() {
  MyInput::Instance()->SetInputGameModeToMenus();
  MUSIC::MainmenuStop();
  MUSIC::PlayingPlay();
  STATE::GotoScene("criticalmass_ui", true);
  if (!CMGlobals::LevelChoice) {
    STATE::GotoScene(mainmenu::s_CriticalMassGameMenu);
    co_return;
  }

  // This has to come before the first ShowError, which uses the esc that is created here, and
  // after the LevelChoice test, since it reports the attempt to that level.
  OpenAttempt();
  CMLevelController::CreateNextLevel();
  if (!CMGlobals::cmlc) {
    ShowError("Level failed to load.");
    co_return;
  }

  while (!CMGlobals::IsLevelReadyToPlay()) co_await NextFrame();
  if (const auto missing = WhatIsMissing(*CMGlobals::cmlc)) {
    SetEnabled(false);
    CMGlobals::cmlc->SetEnabled(false);
    ShowError(*missing);
    co_return;
  }
  SetUpPlay();
}

void criticalmass_playing::OpenAttempt() {
  CMGlobals::LevelChoice->ReportAttemptStarted(CMGlobals::WorldCursor());
  esc = Object().AddComponent<Escape>();
  esc->WhereTo = criticalmass_gamemenu::s_CriticalMassStartGame;
  STATE::GotoScene(mainmenu::s_SharedUI, true);
  AUDIO::InitForScene();
  CMGlobals::Initgame();
}

void criticalmass_playing::ShowError(std::string detail) {
  esc->NeedConfirmation = false;
  OverlayErrorMessage::Attach(std::move(detail));
}

void criticalmass_playing::SetUpPlay() {
  Object().AddComponent<ResumeGameButton>().EnableFlipControlsButton = false;
  // WhatIsMissing has made sure that there is a first start; further ones are not used here. cmpc
  // must be set before StartTour, which disables the rocket and shows it as a sight.
  CMGlobals::cmpc = CMPlayerController::Create(CMGlobals::cmlc->starts.front());
  SceneObject& rocket = CMGlobals::cmpc->Object();
  XYBoundsTester::Attach(rocket, [this](SceneObject&) { WaveFailed(CMFailureReasons::s_OutOfBounds); });
  CMCameraController& camera = CMCameraController::Create(rocket);
  AddStarfield(camera.Object());

  if (FindComponent<CMLevelExplainer000>()) return;
  StartTour(camera);
  FocusWatcherPauser::Create();
  PerformanceControlRealShadows::ConnectToAllLights();
}

// The timers get this frame's time before the delivery check, so the MissionTimer that is reported
// on success is read after that update. Delivery is checked before damage: if both fall in one
// frame, cmwr is already set and the result stays a success.
void criticalmass_playing::OnFrame() {
  if (!CMGlobals::IsEntireGameReadyToPlay() || cmwr) return;
  CMGlobals::UpdateMissionTimers(Clock::DeltaTime());
  if (CMGlobals::cmlc->IsPayloadDelivered()) WaveSuccessfullyCompleted();
  UpdateCheckForPlayerDamage();
  UpdateCheckForPayloadDamage();
}

void criticalmass_playing::UpdateCheckForPlayerDamage() {
  if (!HasCrashed(CMGlobals::WorldPlayerFragility(), CMGlobals::PlayerShipHitCount, CMGlobals::PlayerDamage)) return;
  MUSIC::StopAll();
  CMGlobals::cmpc->YouAreDead();
  WaveFailed(CMFailureReasons::s_PlayerCrashed);
}

void criticalmass_playing::UpdateCheckForPayloadDamage() {
  if (!HasCrashed(CMGlobals::WorldPayloadFragility(), CMGlobals::PayloadHitCount, CMGlobals::PayloadDamage)) return;
  MUSIC::StopAll();
  // With no payload recorded as exploded there is no explosion, but the wave fails all the same.
  if (CMGlobals::explodedPayload) CMGlobals::explodedPayload->Explode();
  WaveFailed(CMFailureReasons::s_PayloadCrashed);
}

void criticalmass_playing::WaveSuccessfullyCompleted() {
  CommonPostWaveShutdown();
  const bool noBumpPlayer = CMGlobals::PlayerShipHitCount == 0;
  const bool noBumpPayload = CMGlobals::PayloadHitCount == 0;
  const bool perfect = noBumpPlayer && noBumpPayload;
  // One counter serves both lists and is raised before use, so the first success of a run shows
  // "WELL DONE!" or, after a bump, "SO CLOSE!". A sixth success without a bump gives 6 % 5 = 1,
  // "WELL DONE!" again.
  ++reasonRover_;
  const char* caption = perfect ? PerfectReasons[reasonRover_ % PerfectReasons.size()]
                                : NormalReasons[reasonRover_ % NormalReasons.size()];
  cmwr = CMWaveResults::Attach(true, caption, kGreen);
  AUDIO::CM_PlayCompleteLevel(perfect);
  CMGlobals::LevelChoice->ReportCompletion1(CMGlobals::WorldCursor(), CMGlobals::MissionTimer, noBumpPlayer,
                                            noBumpPayload);
  Statistics::IncCriticalMassTotalPlayCount();
}

void criticalmass_playing::WaveFailed(const std::string& caption) {
  // Leaving the bounds and both kinds of crash end up here, and several can happen in one attempt.
  // The first one sets the caption and is counted; the others change nothing.
  if (cmwr) return;
  CommonPostWaveShutdown();
  cmwr = CMWaveResults::Attach(false, caption, kRed);
  Statistics::IncCriticalMassTotalPlayCount();
}

}  // namespace skyhook
