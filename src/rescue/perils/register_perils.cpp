/*
 * Makes the soda machine's detonator, the sign and the door known to the component registry.
 */
#include "rescue/perils/register_perils.h"

#include "engine/scene/component_registry.h"
#include "rescue/perils/door_controller.h"
#include "rescue/perils/qelm1.h"
#include "rescue/perils/soda_machine_detonator.h"

namespace skyhook {

void RegisterPerils() { RegisterComponents<SodaMachineDetonator, qelm1, DoorController>(); }

}  // namespace skyhook
