/*
 * Hands the components of the mode's scenes to the engine's registry in one call, which
 * RegisterCombat makes right after registering the state.
 */
#include "combat/scenes/register_scenes.h"

#include "combat/scenes/combat_afteractionreport.h"
#include "combat/scenes/combat_level_chooser.h"
#include "combat/scenes/combat_newgame.h"
#include "combat/scenes/combat_playing.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCombatScenes() {
  RegisterComponents<combat_newgame, combat_chooselevel, CombatLevelChooser, combat_initwave, combat_playing,
                     combat_afteractionreport>();
}

}  // namespace skyhook
