#include "frontend/startup/ftue.h"

#include "engine/preferences/preferences.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"

namespace skyhook {
namespace {

constexpr std::string_view kDoneKey = "FTUE_Done_20190721";

}  // namespace

bool ftue::GetFTUEIsDone() { return Preferences::HasKey(kDoneKey); }
void ftue::ResetFTUE() { Preferences::DeleteKey(kDoneKey); }

void ftue::OnCreate() {
  if (!GetFTUEIsDone()) return;
  STATE::GotoScene(mainmenu::s_FirstSceneToLoad);
  Destroy(*this);
}

void ftue::OnStart() {
  // Written first, so that a player who leaves during the tutorial is not sent there again.
  Preferences::SetInt(kDoneKey, 1);
  onFirstLaunch.Emit();
}

}  // namespace skyhook
