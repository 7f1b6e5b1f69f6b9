/*
 * Enters the animator components, from spinners and random poses to texture effects, in the
 * component registry through one call. The list names types, so the header that declares each one
 * has to be included here.
 */
#include "framework/animators/register_animators.h"

#include "engine/scene/component_registry.h"
#include "framework/animators/movers.h"
#include "framework/animators/nostril_smoke_burst_controller.h"
#include "framework/animators/random_poses.h"
#include "framework/animators/texture_animators.h"

namespace skyhook {

void RegisterAnimators() {
  RegisterComponents<SpinMe, PingpongAlongAxes, airport1_radar_spinner, cylinder4_radar_spinner,
                     NostrilSmokeBurstController, SpinRandomly90DegreesOnZAxis, RandomlyRotateAroundAxis,
                     PerturbRandomly, TextureSwirler, PlasmaSwirling1, blinkingborder, xmastree>();
}

}  // namespace skyhook
