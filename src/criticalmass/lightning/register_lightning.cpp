/*
 * Makes the lightning components known to the component registry, in one call that names each of
 * them as a template argument.
 */
#include "criticalmass/lightning/register_lightning.h"

#include "criticalmass/lightning/lightning_peril_creator.h"
#include "criticalmass/lightning/lightning_post_generator.h"
#include "criticalmass/lightning/lightning_post_timed_toggler.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCMLightning() {
  RegisterComponents<LightningPerilCreator, LightningPostGenerator, LightningPostTimedToggler>();
}

}  // namespace skyhook
