/*
 * Registers the four component classes of this folder in one RegisterComponents call; a new piece
 * class needs its include and its name there.
 */
#include "criticalmass/pieces/register_pieces.h"

#include "criticalmass/pieces/bounce_particle_maker.h"
#include "criticalmass/pieces/cm_disable_based_on_world.h"
#include "criticalmass/pieces/cmls_bounce_object.h"
#include "criticalmass/pieces/cw_maker1.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCMPieces() {
  RegisterComponents<BounceParticleMaker, CMDisableBasedOnWorld, CMLS_BounceObject, CWMaker1>();
}

}  // namespace skyhook
