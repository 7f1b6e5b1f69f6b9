/*
 * Enters the timer and tween components in the component registry, and the object collection
 * separately, because it is a data asset.
 */
#include "framework/timers/register_timers.h"

#include "engine/scene/component_registry.h"
#include "framework/timers/scene_object_collection.h"
#include "framework/timers/timers.h"
#include "framework/timers/tween_position_and_scale_and_destroy.h"

namespace skyhook {

void RegisterTimers() {
  RegisterComponents<CallAfterDelay, CallUntilTrue, TTL, SimpleTimer, TweenPositionAndScaleAndDestroy>();
  RegisterDataAssets<SceneObjectCollection>();
}

}  // namespace skyhook
