/*
 * Loads the chooser scene, fills it with one row for each play mode, and starts the mode whose row
 * is picked. Load only asks for the scene; a repeated check then waits for the chooser to appear
 * before handing over the modes and extra actions.
 */
#include "lander2d/entry/lander2d_choose_level.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "framework/timers/timers.h"
#include "lander2d/entry/lander2d_layers.h"

namespace skyhook {
namespace {

void LoadSupportStuff() {
  SceneHelper::GotoScene(Lander2DLayers::kClearTheDecks);
  Lander2DLayers::Add(Lander2DLayers::kAudio);
  Lander2DLayers::Add(Lander2DLayers::kSharedCandle);
}

}  // namespace

void Lander2DChooseLevel::Describe(Fields<Lander2DChooseLevel>& fields) {
  fields.Add("ExamplePlaymodeMenuEntry", &Lander2DChooseLevel::ExamplePlaymodeMenuEntry);
}

void Lander2DChooseLevel::Load(const Lander2DPlaymodes& playmodes, const std::vector<Action>& extraPlayActions) {
  Lander2DLayers::Add(s_SceneName);
  // The lists are captured by value because the check may run after the caller's own lists are
  // gone. Returning false means trying again.
  CallUntilTrue::Create([playmodes, extraPlayActions] {
    auto* chooser = FindComponent<Lander2DChooseLevel>();
    if (!chooser) return false;
    chooser->ConfigureUIWithAvailablePlaymodes(playmodes);
    for (const Action& action : extraPlayActions) chooser->AddExtraPlayAction(action);
    return true;
  });
}

void Lander2DChooseLevel::ConfigureUIWithAvailablePlaymodes(const Lander2DPlaymodes& playmodes) {
  SceneObject& example = ExamplePlaymodeMenuEntry->Object();
  for (int i = 0; const Asset<Lander2DPlaymode>& playmode : playmodes) {
    auto& row = Instantiate(example, example.Parent()).RequireComponent<Lander2DPlaymodeMenuEntry>();
    row.KeyCodeShortcut = NumberKeyFor(i++);
    row.ConfigureWith(*playmode, [this, playmode] { StartPlayingMode(*playmode); });
  }
  // The example is only a pattern for the copies, so it is hidden once they are made.
  example.SetActive(false);
}

void Lander2DChooseLevel::StartPlayingMode(const Lander2DPlaymode& playmode) const {
  // The support scenes go first: the clearing scene is the only one loaded without the additive
  // flag, so loading it later would not leave the mode's own scenes alone.
  LoadSupportStuff();
  playmode.StartPlaying();
  for (const Action& action : playActions_) action();
}

}  // namespace skyhook
