/*
 * Passes the menu components to the registry in one call; QuitConfirmation is not among them,
 * being the base of the two quit screens.
 */
#include "frontend/menus/register_menus.h"

#include "engine/scene/component_registry.h"
#include "frontend/menus/drifter.h"
#include "frontend/menus/mainmenu3.h"
#include "frontend/menus/mainmenu4.h"
#include "frontend/menus/quitapp.h"

namespace skyhook {

void RegisterMenus() {
  RegisterComponents<Drifter, MainMenuShell, TouchSwitch, mainmenu3, mainmenu4, mainmenu4_item, quitapp_touch,
                     quitapp_tv>();
}

}  // namespace skyhook
