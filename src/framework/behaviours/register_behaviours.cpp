/*
 * Enters the behaviour components in the component registry through one call, including
 * HiResScreenShots, which is empty but may still be carried by scenes.
 */
#include "framework/behaviours/register_behaviours.h"

#include "engine/scene/component_registry.h"
#include "framework/behaviours/body_helpers.h"
#include "framework/behaviours/editor_screenshot_taker.h"
#include "framework/behaviours/object_switches.h"

namespace skyhook {

void RegisterBehaviours() {
  RegisterComponents<WakeUpRigidbody, Lift, EditorScreenshotTaker, HiResScreenShots, DisableOnCreation, TriggerSensor,
                     FTL>();
}

}  // namespace skyhook
