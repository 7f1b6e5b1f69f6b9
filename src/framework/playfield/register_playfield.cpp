/*
 * Makes the star layer, the starfield controller and the bounds tester known to the component
 * registry in one call.
 */
#include "framework/playfield/register_playfield.h"

#include "engine/scene/component_registry.h"
#include "framework/playfield/star_layer.h"
#include "framework/playfield/starfield_controller.h"
#include "framework/playfield/xy_bounds_tester.h"

namespace skyhook {

void RegisterPlayfield() { RegisterComponents<StarLayer, StarfieldController, XYBoundsTester>(); }

}  // namespace skyhook
