/*
 * Registers the component types that make up a level; the abstract progress indicator is left out,
 * since only its concrete flag can be created.
 */
#include "lander2d/level/register_level.h"

#include "engine/scene/component_registry.h"
#include "lander2d/level/lander2d_procgen_cubes.h"
#include "lander2d/level/lander2d_simple_base.h"
#include "lander2d/level/lander2d_simple_flag_capture_progress_indicator.h"

namespace skyhook {

void RegisterLander2DLevel() {
  RegisterComponents<Lander2DProcgen_Cubes, Lander2DSimpleBase, Lander2DColliderWeight,
                     Lander2DSimpleFlagCaptureProgressIndicator>();
}

}  // namespace skyhook
