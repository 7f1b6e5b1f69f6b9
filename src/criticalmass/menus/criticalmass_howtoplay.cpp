/*
 * Waits for the page's play button, with the way back leading to the chooser.
 */
#include "criticalmass/menus/criticalmass_howtoplay.h"

#include "criticalmass/menus/criticalmass_gamemenu.h"
#include "cubby/cbm.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/state.h"

namespace skyhook {

void criticalmass_howtoplay::OnEnable() { Listen(CBM::UserIntent(), OnUserIntent); }

void criticalmass_howtoplay::OnStart() {
  Escape::AttachToMenu(Object(), criticalmass_gamemenu::s_CriticalMassLevelChooser);
}

void criticalmass_howtoplay::OnUserIntent() {
  // Other intents are ignored. No level is set here, so `CMGlobals::LevelChoice` stays as it was.
  if (CBM::UserIntent().Value() == "ButtonPlay") STATE::GotoScene(criticalmass_gamemenu::s_CriticalMassDirectToPlaying);
}

}  // namespace skyhook
