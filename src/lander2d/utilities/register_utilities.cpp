/*
 * Registers the components of these utilities in one call. `Lander2DRuntimeControl` is left out,
 * as it is only the base of `Lander2DCycleShips` and `Lander2DReloader`, which supply its key,
 * intent and action; a further control needs an entry of its own here.
 */
#include "lander2d/utilities/register_utilities.h"

#include "engine/scene/component_registry.h"
#include "lander2d/utilities/lander2d_camera.h"
#include "lander2d/utilities/lander2d_escape.h"
#include "lander2d/utilities/lander2d_identifier.h"
#include "lander2d/utilities/lander2d_only_one.h"
#include "lander2d/utilities/lander2d_rb2d_speed_to_drag_controller.h"
#include "lander2d/utilities/lander2d_shared_candle.h"
#include "lander2d/utilities/line_renderer_driver.h"
#include "lander2d/utilities/runtime_controls.h"

namespace skyhook {

void RegisterLander2DUtilities() {
  RegisterComponents<Lander2DCamera, Lander2DCameraOffset, Lander2DSharedCandle, Lander2DIdentifier, Lander2DCycleShips,
                     Lander2DReloader, Lander2DEscape, Lander2DOnlyOne, Lander2DRB2DSpeedToDragController,
                     LineRendererDriver>();
}

}  // namespace skyhook
