/*
 * Registers the components of the options, credits and statistics screens; `resetall` is not among
 * them, as `options` adds it in code.
 */
#include "frontend/options/register_options.h"

#include "engine/scene/component_registry.h"
#include "frontend/options/credits.h"
#include "frontend/options/options.h"
#include "frontend/options/options_tv.h"

namespace skyhook {

void RegisterOptions() { RegisterComponents<options, options_tv, credits, statisticsScene>(); }

}  // namespace skyhook
