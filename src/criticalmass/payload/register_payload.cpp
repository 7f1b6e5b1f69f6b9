/*
 * Registers the goal and payload components with the engine's component registry in one call.
 */
#include "criticalmass/payload/register_payload.h"

#include "criticalmass/payload/cm_goal_controller.h"
#include "criticalmass/payload/cm_payload_controller.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCMPayload() { RegisterComponents<CMGoalController, CMPayloadController>(); }

}  // namespace skyhook
