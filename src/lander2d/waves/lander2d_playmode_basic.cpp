/*
 * Runs the game as one endless routine that awaits each stage of a wave in turn: announcement,
 * level load, play, clean-up and a closing panel. `OnStart` sets up what lasts for the whole game,
 * then starts that routine. Signals reach it through `levelCompleted_`, which it polls once a
 * frame, and the wave number and base count are shared through the game state cells. The respawner
 * works alongside and has to be stopped before a wave is taken down.
 */
#include "lander2d/waves/lander2d_playmode_basic.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "framework/playfield/starfield_controller.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"
#include "frontend/panels/resume_game_button.h"
#include "lander2d/entry/lander2d.h"
#include "lander2d/entry/lander2d_layers.h"
#include "lander2d/utilities/lander2d_camera.h"
#include "lander2d/utilities/lander2d_shared_candle.h"
#include "lander2d/waves/lander2d_interstitial.h"

namespace skyhook {
namespace {

constexpr int kBasesPerWave = 2;
constexpr int kMostBases = 6;
constexpr float kStarfieldDepth = 20;
constexpr Vec3 kCameraOffset{0, 2, -20};

/// What comes and goes with each wave, besides the level.
constexpr std::array kAllScenes{Lander2DLayers::kPlayerExploder, Lander2DPlaymode_Basic::s_PlayerScene};

void InitGame() {
  CBM::Lander2D::GameState::Score().SetiValue(0);
  CBM::Lander2D::GameState::Wave().SetiValue(0);
}

/// Shows the interstitial until its button is clicked.
Routine ShowPanel(std::string header, std::string body, std::string next) {
  // The panel copies its texts when it starts, so they have to be in place before the load.
  Lander2DInterstitial::Header = std::move(header);
  Lander2DInterstitial::Body = std::move(body);
  Lander2DInterstitial::Next = std::move(next);
  Lander2DInterstitial::Load();

  // The callback outlives this routine.
  const auto done = std::make_shared<bool>(false);
  Lander2DInterstitial::SetCallback([done] { *done = true; });
  while (!*done) co_await NextFrame();
  Lander2DInterstitial::Unload();
}

// Both are needed: the level has to be the active scene, and its spawn point has to exist before
// the player's scene is added.
bool IsReadyForLander(const std::string& level) {
  return Scenes::ActiveName() == level && FindObject(Lander2D::s_Lander2DSpawnPointName);
}

}  // namespace

void Lander2DPlaymode_Basic::Describe(Fields<Lander2DPlaymode_Basic>& fields) {
  fields.Add("SpareCamera", &Lander2DPlaymode_Basic::SpareCamera);
  fields.Add("ProcGenLevelNames", &Lander2DPlaymode_Basic::ProcGenLevelNames);
}

void Lander2DPlaymode_Basic::OnEnable() {
  // Only a flag is set here; the teardown is left to `PlayWaves`, which sees it when it next
  // looks.
  Listen(CBM::Lander2D::SignalLevelCompleted(), [this] { levelCompleted_ = true; });
}

void Lander2DPlaymode_Basic::OnStart() {
  Object().AddComponent<Escape>().WhereTo = mainmenu::s_Lander2DGameMenu;
  Object().AddComponent<ResumeGameButton>().EnableFlipControlsButton = false;
  respawner_ = Object().AddComponent<Lander2DRespawner>();
  // The same scene that `kAllScenes` opens and closes, so a respawn restores what the wave began
  // with.
  respawner_->playerScene = s_PlayerScene;
  StarfieldController::Create(SceneObject::Create("StarfieldAnchor"), kStarfieldDepth);
  Lander2DLayers::Add(Lander2DLayers::kAudio);
  // Has to come before `PlayWaves`, which counts on from the wave number: reset to 0, the first
  // wave becomes 1.
  InitGame();
  Run(PlayWaves());
}

Routine Lander2DPlaymode_Basic::PlayWaves() {
  // Wraps round at the end of the list: three names are played as 0, 1, 2, 0 and so on.
  for (size_t procgenIndex = 0;; procgenIndex = (procgenIndex + 1) % ProcGenLevelNames.size()) {
    // `at` throws on an empty list, before the remainder by a size of 0 could be reached.
    const std::string level = ProcGenLevelNames.at(procgenIndex);
    auto beginning = InitWave(level);
    co_await beginning;

    // In the first wave the camera is yet to come, and will start with a closer offset of its own.
    Lander2DCamera::SetOffset(kCameraOffset);
    // Cleared once the wave is set up, so a signal from before this point does not end it.
    levelCompleted_ = false;
    while (!levelCompleted_) co_await NextFrame();

    auto ending = EndWave(level);
    co_await ending;
  }
}

Routine Lander2DPlaymode_Basic::InitWave(std::string level) {
  Log::Info("InitWave();");
  Cubby& wave = CBM::Lander2D::GameState::Wave();
  wave.SetiValue(wave.iValue() + 1);
  // Waves 1, 2 and 3 ask for 2, 4 and 6 bases, and later ones stay at 6.
  const int baseCount = std::min(kBasesPerWave * wave.iValue(), kMostBases);
  CBM::Lander2D::ProcGen::BaseCount().SetiValue(baseCount);

  SpareCamera->SetEnabled(false);
  auto announcement = AnnounceWave(baseCount);
  co_await announcement;

  SpareCamera->SetEnabled(true);
  SceneHelper::GotoScene(level, /*additive=*/true, /*select=*/true);
  while (!IsReadyForLander(level)) co_await NextFrame();

  Log::Info("Start Wave!");
  for (const char* scene : kAllScenes) Lander2DLayers::Add(scene);
  co_await NextFrame();
  SpareCamera->SetEnabled(false);
}

Routine Lander2DPlaymode_Basic::AnnounceWave(int baseCount) {
  auto panel = ShowPanel("GET READY!", Format("CAPTURE {0} BASES!", baseCount), "GO!");
  co_await panel;
  co_await NextFrame();
}

Routine Lander2DPlaymode_Basic::EndWave(std::string level) {
  // A lander that came back after this would be a second one in the next wave.
  respawner_->Cancel();
  Lander2DSharedCandle::PutOut();
  // The level and the player's scenes go before the panel opens, so nothing of the wave is left to
  // play behind it.
  SceneHelper::UnloadScene(level);
  for (const char* scene : kAllScenes) SceneHelper::UnloadScene(scene);

  auto panel = ShowPanel("COMPLETE!", "NICE WORK!", "NEXT");
  co_await panel;
}

}  // namespace skyhook
