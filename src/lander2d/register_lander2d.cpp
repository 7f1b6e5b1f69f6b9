/*
 * Registers the whole 2D lander game through one call, by calling the registration function of
 * each area in turn; a new area needs its own call here.
 */
#include "lander2d/register_lander2d.h"

#include "lander2d/controls/register_controls.h"
#include "lander2d/entry/register_entry.h"
#include "lander2d/fate/register_fate.h"
#include "lander2d/level/register_level.h"
#include "lander2d/settings/register_settings.h"
#include "lander2d/utilities/register_utilities.h"
#include "lander2d/waves/register_waves.h"

namespace skyhook {

void RegisterLander2D() {
  RegisterLander2DControls();
  RegisterLander2DEntry();
  RegisterLander2DFate();
  RegisterLander2DLevel();
  RegisterLander2DSettings();
  RegisterLander2DUtilities();
  RegisterLander2DWaves();
}

}  // namespace skyhook
