/*
 * Makes the master control program and the proximity button set known to the component registry.
 */
#include "lander2d/controls/register_controls.h"

#include "engine/scene/component_registry.h"
#include "lander2d/controls/lander2d_master_control_program.h"
#include "lander2d/controls/proximity_button_set.h"

namespace skyhook {

void RegisterLander2DControls() { RegisterComponents<Lander2DMasterControlProgram, ProximityButtonSet>(); }

}  // namespace skyhook
