/*
 * Registers the entry components, and the play mode as a data asset rather than a component, since
 * it lives outside the scenes.
 */
#include "lander2d/entry/register_entry.h"

#include "engine/scene/component_registry.h"
#include "lander2d/entry/lander2d.h"
#include "lander2d/entry/lander2d_choose_level.h"
#include "lander2d/entry/lander2d_gamemenu.h"

namespace skyhook {

void RegisterLander2DEntry() {
  RegisterComponents<Lander2D, lander2d_gamemenu, Lander2DChooseLevel, Lander2DPlaymodeMenuEntry>();
  RegisterDataAssets<Lander2DPlaymode>();
}

}  // namespace skyhook
