/*
 * Makes the menu components known to the engine's registry, in one call for the whole folder.
 */
#include "criticalmass/menus/register_menus.h"

#include "criticalmass/menus/cm_level_chooser.h"
#include "criticalmass/menus/cm_wave_results.h"
#include "criticalmass/menus/criticalmass_gamemenu.h"
#include "criticalmass/menus/criticalmass_howtoplay.h"
#include "criticalmass/menus/criticalmass_improve.h"
#include "criticalmass/menus/criticalmass_tutorial.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCMMenus() {
  RegisterComponents<criticalmass_gamemenu, criticalmass_newgame, criticalmass_chooselevel, criticalmass_improve,
                     criticalmass_tutorial, criticalmass_howtoplay>();
  // Both of these are also added from code, by their own `Attach()` functions.
  RegisterComponents<CMLevelChooser, CMWaveResults>();
}

}  // namespace skyhook
