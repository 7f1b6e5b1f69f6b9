/*
 * Registers the components of the wave game: the mode itself, its panel and the respawner it adds.
 */
#include "lander2d/waves/register_waves.h"

#include "engine/scene/component_registry.h"
#include "lander2d/waves/lander2d_interstitial.h"
#include "lander2d/waves/lander2d_playmode_basic.h"

namespace skyhook {

void RegisterLander2DWaves() { RegisterComponents<Lander2DPlaymode_Basic, Lander2DInterstitial, Lander2DRespawner>(); }

}  // namespace skyhook
