/*
 * Makes the toast, the dimmer and the error overlay known to the component registry, all in one
 * call.
 */
#include "framework/overlays/register_overlays.h"

#include "engine/scene/component_registry.h"
#include "framework/overlays/gui_dimmer.h"
#include "framework/overlays/overlay_error_message.h"
#include "framework/overlays/sliding_message.h"

namespace skyhook {

void RegisterOverlays() { RegisterComponents<SlidingMessage, GUIDimmer, OverlayErrorMessage>(); }

}  // namespace skyhook
