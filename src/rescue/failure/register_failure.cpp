/*
 * Enters the overlay for a failed mission in the engine's registry.
 */
#include "rescue/failure/register_failure.h"

#include "engine/scene/component_registry.h"
#include "rescue/failure/mission_failed_overlay.h"

namespace skyhook {

void RegisterFailure() { RegisterComponents<MissionFailedOverlay>(); }

}  // namespace skyhook
