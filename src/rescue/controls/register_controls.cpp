/*
 * Registers only SkyhookUIButtons as a component; the panels it owns are plain objects.
 */
#include "rescue/controls/register_controls.h"

#include "engine/scene/component_registry.h"
#include "rescue/controls/skyhook_ui_buttons.h"

namespace skyhook {

void RegisterFlightControls() { RegisterComponents<SkyhookUIButtons>(); }

}  // namespace skyhook
