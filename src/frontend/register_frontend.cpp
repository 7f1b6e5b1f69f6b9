/*
 * Registers the frontend by calling the registration function of each part in turn, so a new part
 * needs its call here.
 */
#include "frontend/register_frontend.h"

#include "frontend/menus/register_menus.h"
#include "frontend/online/register_online.h"
#include "frontend/options/register_options.h"
#include "frontend/panels/register_panels.h"
#include "frontend/startup/register_startup.h"

namespace skyhook {

void RegisterFrontend() {
  RegisterMenus();
  RegisterOnline();
  RegisterOptions();
  RegisterPanels();
  RegisterStartup();
}

}  // namespace skyhook
