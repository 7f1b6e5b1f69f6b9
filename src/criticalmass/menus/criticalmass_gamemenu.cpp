/*
 * Passes control from scene to scene until a level is played: the menu opens the start scene, that
 * opens the chooser scene, and the choice made there goes through `Play()` to the playing scene.
 * The level travels in `CMGlobals::LevelChoice`, not with the scene change.
 */
#include "criticalmass/menus/criticalmass_gamemenu.h"

#include "criticalmass/menus/cm_level_chooser.h"
#include "criticalmass/worlds/cm_globals.h"
#include "framework/input/my_input.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/sound/music.h"
#include "frontend/startup/high_level_game_mode_utility.h"

namespace skyhook {

void criticalmass_gamemenu::InstantStartFTUE() { Play({CMLevelType::SCENE, {"cmlevel_ftue1"}, "FTUE1"}); }

void criticalmass_gamemenu::DoCriticalMass() { STATE::GotoScene(s_CriticalMassStartGame); }

void criticalmass_gamemenu::Play(CMLevelChoice level) {
  // Stored before the scene change, so that the playing scene can find it.
  CMGlobals::LevelChoice = std::move(level);
  STATE::GotoScene(s_CriticalMassDirectToPlaying);
}

void criticalmass_gamemenu::OnStart() {
  MyInput::Instance()->SetInputGameModeToMenus();
  MUSIC::MainmenuPlay();
  DoCriticalMass();
  Destroy(*this);
}

void criticalmass_newgame::OnStart() {
  HighLevelGameModeUtility::SelectCriticalMass();
  MUSIC::MainmenuPlay();
  STATE::GotoScene(criticalmass_gamemenu::s_CriticalMassLevelChooser);
}

void criticalmass_chooselevel::OnStart() {
  Escape::AttachToMenu(Object(), mainmenu::s_Mainmenu2018);
  HighLevelGameModeUtility::SelectCriticalMass();
  Run(AwaitChoice());
}

// Looks once a frame whether the chooser has filled `levelChoice`, without blocking the scene.
Routine criticalmass_chooselevel::AwaitChoice() {
  const Ref<CMLevelChooser> chooser = CMLevelChooser::Attach(Object());
  while (!chooser->levelChoice) co_await NextFrame();
  Destroy(chooser);
  criticalmass_gamemenu::Play(*chooser->levelChoice);
}

}  // namespace skyhook
