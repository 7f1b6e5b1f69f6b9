/*
 * Makes the input component types known to the component registry, all in a single call.
 */
#include "framework/input/register_input.h"

#include "engine/scene/component_registry.h"
#include "framework/input/my_input.h"
#include "framework/input/my_input_cb_button_shim.h"
#include "framework/input/va_button.h"

namespace skyhook {

void RegisterInput() { RegisterComponents<MyInput, MyInputCBButtonShim, VAButton>(); }

}  // namespace skyhook
