/*
 * Does the chores of a launch in one pass of OnStart and then asks for the FTUE scene, where ftue
 * chooses between the tutorial and the usual start.
 */
#include "frontend/startup/zeroscene.h"

#include <algorithm>
#include <limits>

#include "cubby/cbm.h"
#include "engine/base/random.h"
#include "framework/behaviours/editor_screenshot_taker.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/settings/settings.h"
#include "frontend/online/app_event_helper.h"
#include "frontend/scores/high_score_social.h"

namespace skyhook {
namespace {

constexpr int kSeedCount = 1'000'000;

void CountLaunch() {
  Cubby& launches = CBM::Statistics::AppLaunchCounter();
  // Clamping first repairs a negative count and avoids overflow: -5 becomes 1, and the largest int
  // stays as it is.
  launches.SetiValue(std::clamp(launches.iValue(), 0, std::numeric_limits<int>::max() - 1) + 1);
}

void ForceControllerOptions() {
  SETTINGS::SetPogoBrakeEnabled(false);
  SETTINGS::SetEnableCameraAnchor(true);
  SETTINGS::SetSwapControlsDualButtons(false);
}

}  // namespace

void zeroscene::OnStart() {
  EditorScreenshotTaker::PossiblyAttach("skyhook");
  CountLaunch();
  AppEventHelper::ApplicationLaunched();
  HighScoreSocial::AuthenticateOnly();
  CBM::SessionRandomSeed().SetiValue(Random::Int(0, kSeedCount));
  // This runs at every launch with a controller and replaces whatever these three settings held.
  if (configure::CTRLR()) ForceControllerOptions();
  STATE::GotoScene(mainmenu::s_FTUE);
  onLaunched.Emit();
}

}  // namespace skyhook
