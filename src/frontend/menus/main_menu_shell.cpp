/*
 * Starts the shared parts of the main menu and picks between touch and other layouts. OnStart
 * creates the message component that OnGui then draws in each pass, so a derived menu that
 * overrides OnStart has to call this one too. The same goes for OnFrame, which holds the back key.
 */
#include "frontend/menus/main_menu_shell.h"

#include "engine/base/clock.h"
#include "framework/gui/mr.h"
#include "framework/input/my_input.h"
#include "framework/playfield/starfield_controller.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/online/motd_strings.h"
#include "frontend/panels/social_panel.h"

namespace skyhook {
namespace {

constexpr float kStarfieldDepth = 20;

}  // namespace

void CreateMenuStarfield() { StarfieldController::Create(SceneObject::Create("StarfieldAnchor"), kStarfieldDepth); }

void MainMenuShell::OnStart() {
  MyInput::Instance()->SetInputGameModeToMenus();
  CreateMenuStarfield();
  if (configure::hasTouch()) social_panel::Load(/*stackButtonsInPortrait=*/false);
  motd_ = Object().AddComponent<MOTDStrings>();
  MUSIC::MainmenuPlay();
}

void MainMenuShell::OnFrame() {
  if (!MyInput::Instance()->EscapeButtonDown()) return;
  AUDIO::PlayAccept();
  STATE::GotoScene(mainmenu::s_QuitApp());
}

void MainMenuShell::OnGui() { motd_->DrawManual(Clock::Time(), MR::SRF(0, 0.78f, 1, 0.1f)); }

void TouchSwitch::Describe(Fields<TouchSwitch>& fields) {
  fields.Add("withTouch", &TouchSwitch::withTouch);
  fields.Add("withoutTouch", &TouchSwitch::withoutTouch);
}

// Only the chosen object is touched. The other keeps its state, so both have to be inactive
// beforehand if just one is to show.
void TouchSwitch::OnCreate() { (configure::hasTouch() ? withTouch : withoutTouch)->SetActive(true); }

}  // namespace skyhook
