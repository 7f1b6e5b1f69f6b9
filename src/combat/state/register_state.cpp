/*
 * Registers the level record as a data asset and the fuel setting as a component, ahead of
 * RegisterCombat's other groups.
 */
#include "combat/state/register_state.h"

#include "combat/state/combat_configure_fuel.h"
#include "combat/state/combat_scene_information_blob.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCombatState() {
  RegisterDataAssets<CombatSceneInformationBlob>();
  RegisterComponents<CombatConfigureFuel>();
}

}  // namespace skyhook
