/*
 * Prepares the mode in short steps, each of which passes control on. combat_newgame selects the
 * mode and the difficulty and goes to the chooser's scene, where combat_chooselevel sets up the
 * screen and adds CombatLevelChooser. combat_initwave resets the gun cells and the first mission
 * step, then goes on to the playing scene.
 */
#include "combat/scenes/combat_newgame.h"

#include "combat/scenes/combat_level_chooser.h"
#include "cubby/cbm.h"
#include "framework/input/my_input.h"
#include "framework/product/configure.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/state.h"
#include "framework/settings/settings.h"
#include "framework/sound/music.h"
#include "frontend/panels/social_panel.h"
#include "frontend/startup/high_level_game_mode_utility.h"

namespace skyhook {
namespace {

void EnterMenus() {
  MyInput::Instance()->SetInputGameModeToMenus();
  MUSIC::MainmenuPlay();
}

void InitWave_ClearMissions() { CBM::MissionStep1().Clear(); }

/// A level may toughen its guns by writing these cells again.
void InitWave_Gunbases() {
  CBM::Combat::Gunbase1BulletCount().SetiValue(1);
  CBM::Combat::Gunbase1BulletSpeed().SetfValue(10);
  CBM::Combat::Gunbase1BulletTimegap().SetfValue(0.25f);
  CBM::Combat::Gunbase1BulletTTL().SetfValue(2);
  CBM::Combat::Gunbase1FiringInterval().SetfValue(3);
}

}  // namespace

void combat_newgame::OnStart() {
  HighLevelGameModeUtility::SelectCombat();
  EnterMenus();
  SETTINGS::SetSkyhookDifficulty(SkyhookDifficultyType::EXPERT);
  STATE::GotoScene(s_CombatChooseLevel);
}

void combat_chooselevel::OnStart() {
  EnterMenus();
  if (configure::hasTouch()) social_panel::Load(/*stackButtonsInPortrait=*/true);
  Escape::AttachToMenu(Object(), mainmenu::s_Mainmenu2018);
  Object().AddComponent<CombatLevelChooser>();
}

// The cells are reset before OnStart leaves for the playing scene, which loads the level. A level
// that writes the gun cells therefore does so after these defaults and is not overruled by them.
void combat_initwave::OnCreate() {
  InitWave_ClearMissions();
  InitWave_Gunbases();
}

void combat_initwave::OnStart() { STATE::GotoScene(combat_newgame::s_CombatModePlaying); }

}  // namespace skyhook
