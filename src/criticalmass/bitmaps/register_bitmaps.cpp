/*
 * Registers the level builder and the renaming component. The skin is a data asset and not a
 * component, so it has a call of its own.
 */
#include "criticalmass/bitmaps/register_bitmaps.h"

#include "criticalmass/bitmaps/cmbm_level_realizer.h"
#include "criticalmass/bitmaps/cmbm_start_payload_goal_collector.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCMBitmaps() {
  RegisterComponents<CMBMLevelRealizer, CMBMStartPayloadGoalCollector>();
  RegisterDataAssets<CMBMLevelSkin>();
}

}  // namespace skyhook
