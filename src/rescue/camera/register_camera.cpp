/*
 * Hands the flight camera's three component types to the component registry in one call.
 */
#include "rescue/camera/register_camera.h"

#include "engine/scene/component_registry.h"
#include "rescue/camera/cam_follow.h"
#include "rescue/camera/look_away.h"

namespace skyhook {

void RegisterFlightCamera() { RegisterComponents<CamFollow, AttitudeIndicator, LookAway>(); }

}  // namespace skyhook
