/*
 * Makes the component types of the GUI helpers known to the component registry, all in a single
 * call.
 */
#include "framework/gui/register_gui_helpers.h"

#include "engine/scene/component_registry.h"
#include "framework/gui/canvas_helpers.h"
#include "framework/gui/orientation_change_sensor.h"

namespace skyhook {

void RegisterGuiHelpers() {
  RegisterComponents<OrientationChangeSensor, CanvasScalerOrientationDriver, LayoutCorrectlyGoddamnIt,
                     InvisibleGraphic>();
}

}  // namespace skyhook
