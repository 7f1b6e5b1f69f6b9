/*
 * Adds the escape and focus components to the engine's component registry, on behalf of
 * `RegisterFramework`.
 */
#include "framework/scenes/register_scenes.h"

#include "engine/scene/component_registry.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/focus_watcher_pauser.h"

namespace skyhook {

void RegisterScenes() { RegisterComponents<Escape, FocusWatcherPauser>(); }

}  // namespace skyhook
