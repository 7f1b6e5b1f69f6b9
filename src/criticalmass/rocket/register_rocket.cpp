/*
 * Hands the rocket's component classes to the component registry in one call, which takes them as
 * types and needs no instances.
 */
#include "criticalmass/rocket/register_rocket.h"

#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/rocket/cm_rocket2_rotate_parts.h"
#include "criticalmass/rocket/damage_properties.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCMRocket() { RegisterComponents<CMPlayerController, CMRocket2_RotateParts, DamageProperties>(); }

}  // namespace skyhook
