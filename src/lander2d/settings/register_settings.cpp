/*
 * Registers the components that display the settings and, as data assets, the two record types
 * that fill the settings tables.
 */
#include "lander2d/settings/register_settings.h"

#include "engine/scene/component_registry.h"
#include "lander2d/settings/setting_displays.h"

namespace skyhook {

void RegisterLander2DSettings() {
  RegisterComponents<DisplayControlType, DisplayFeedbackType, DisplayControlMargin, DisplayTiltDynamics>();
  RegisterDataAssets<Lander2DControlMargin, Lander2DTiltDynamics>();
}

}  // namespace skyhook
