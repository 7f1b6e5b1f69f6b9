/*
 * Enters `ValleyScenery` in the component registry, the only component registered here.
 */
#include "rescue/valley/register_valley.h"

#include "engine/scene/component_registry.h"
#include "rescue/valley/valley_scenery.h"

namespace skyhook {

void RegisterValley() { RegisterComponents<ValleyScenery>(); }

}  // namespace skyhook
