/*
 * Registers the checkpoint, kill plane and death components together, so that one call covers
 * everything that ends or restores a flight.
 */
#include "lander2d/fate/register_fate.h"

#include "engine/scene/component_registry.h"
#include "lander2d/fate/checkpoints.h"
#include "lander2d/fate/death.h"
#include "lander2d/fate/kill_plane.h"

namespace skyhook {

void RegisterLander2DFate() {
  RegisterComponents<Lander2DCheckpointManager, Lander2DCheckpointMarker, Lander2DCheckpointUser, Lander2DSetYKillPlane,
                     Lander2DYKillWatcher, Lander2DTouchKillsPlayer, Lander2DPlayerExploder>();
}

}  // namespace skyhook
