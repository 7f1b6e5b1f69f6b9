/*
 * Hands the ground's chain, slab and dressing components to the component registry in a single
 * call.
 */
#include "combat/ground/register_ground.h"

#include "combat/ground/ground_crust_gizmo.h"
#include "combat/ground/ground_crust_realizer.h"
#include "combat/ground/ground_dressing.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterGround() {
  RegisterComponents<GroundCrustGizmo, GroundCrustRealizer, CrustBedrock, CrustScatter, DistantRidge>();
}

}  // namespace skyhook
