/*
 * Registers the target components by type. The damage taker and the blinker are not in the list,
 * as GroundCrustMissionItem attaches them in code.
 */
#include "combat/targets/register_targets.h"

#include "combat/targets/enemy_damage_taker.h"
#include "combat/targets/ground_crust_gun_base1_controller.h"
#include "combat/targets/ground_crust_mission_item.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterTargets() {
  RegisterComponents<AwardScore, GroundCrustMissionItem, GroundCrustMissionItemGizmo, GroundCrustDestructible,
                     GroundCrustGunBase1Controller>();
}

}  // namespace skyhook
