/*
 * Hands five component types to the engine's registry in one call, which RegisterCombat makes
 * after its other registration calls.
 */
#include "combat/levels/register_levels.h"

#include "combat/levels/combat_scenes.h"
#include "combat/levels/level_pieces.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCombatLevels() {
  RegisterComponents<GroundCrustPlatform, GroundCrustLateralRandomShift, GroundCrustProperties,
                     combatscene_bombing_range_1, combatscene_skyhook_lighting>();
}

}  // namespace skyhook
