/*
 * Makes the three startup components, zeroscene, ftue and Loading, known to the engine's component
 * registry.
 */
#include "frontend/startup/register_startup.h"

#include "engine/scene/component_registry.h"
#include "frontend/startup/ftue.h"
#include "frontend/startup/loading.h"
#include "frontend/startup/zeroscene.h"

namespace skyhook {

void RegisterStartup() { RegisterComponents<zeroscene, ftue, Loading>(); }

}  // namespace skyhook
