/*
 * Hands the seven light and shadow components to the component registry in one call; a new one has
 * to join the list to be registered with them.
 */
#include "framework/lights/register_lights.h"

#include "engine/scene/component_registry.h"
#include "framework/lights/crash_lighting.h"
#include "framework/lights/light_marks.h"
#include "framework/lights/navigation_lights.h"
#include "framework/lights/shadows.h"

namespace skyhook {

void RegisterLights() {
  RegisterComponents<LightDimmer, CameraFlashRed, MarkThisLightAsOfficial, MarkLightAsBackupLightOnly, NavigationLights,
                     MarkShadowable, LocalRotationZero>();
}

}  // namespace skyhook
