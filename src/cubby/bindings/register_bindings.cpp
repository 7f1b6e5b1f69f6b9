/*
 * Registers the concrete component types of the bindings with the engine's component registry, in
 * one call. The lists are grouped by what the components act on.
 */
#include "cubby/bindings/register_bindings.h"

#include "cubby/bindings/activity_bindings.h"
#include "cubby/bindings/animator_bindings.h"
#include "cubby/bindings/audio_bindings.h"
#include "cubby/bindings/color_bindings.h"
#include "cubby/bindings/cubby_3d_sensor.h"
#include "cubby/bindings/cubby_writers.h"
#include "cubby/bindings/graphics_bindings.h"
#include "cubby/bindings/text_bindings.h"
#include "cubby/bindings/transform_bindings.h"
#include "cubby/bindings/user_intent.h"
#include "cubby/bindings/widget_adapters.h"
#include "cubby/bindings/widget_bindings.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

// A new component must be added to one of these lists by its concrete type. Shared bases such as
// `AudioBinding`, `ColorizeBinding`, `TextBinding` and `RotationBinding` are left out: they have
// pure virtual methods, so no object of them can be made.
void RegisterBindings() {
  // The manager is listed although `Instance` can add one in code, since a scene may also place
  // its own with `cam` set.
  RegisterComponents<CBUserIntentButton, CBButtonProxy, CBButtonIncrement, CBUserIntentKeyboard, CBUserIntentKeyUpDown,
                     CBUserIntentInputField, CBUserIntentSlider, CBUserIntentToggle, Cubby3DManager, Cubby3DSensor>();
  // These adapters can be placed by hand, and text and colour bindings also attach them when their
  // own reference is empty.
  RegisterComponents<CBTextAbstraction, CBSkinnableAbstraction, CBColorableAbstraction>();
  RegisterComponents<CBTextDisplayFloat, CBTextDisplayInt, CBTextDisplayString, CBTextDisplayStringArray,
                     CBTextDisplayStringFormatted, CBTextSelectInt>();
  RegisterComponents<CBImageSelectInt, CBImageSetFilled, CBUIElementEnabled, CBButtonSetInteractable,
                     UIEffectsByCubby>();
  RegisterComponents<CBColorizeLookupGradient, CBColorizeLookupTable, CBColorizeSetAlpha, CBColorizeSetColor,
                     CBImageColorGetFloat, CBImageColorGetInt>();
  RegisterComponents<CBRendererTextureControl, CBCameraControl, CBPSEmitOverTime>();
  RegisterComponents<CBRotationSetAxis, CBRotationSetQuaternion, CBScaleInvertAxis>();
  RegisterComponents<CBActiveGetBool, CBObjectControl, CBBehaviourControl, CBDestroyOnTrue, CBSelectivelyStayActive>();
  RegisterComponents<CBAudioPitch, CBAudioSetLoop, CBAudioStop, CBAudioVolume, CBAudioPlay>();
  // `CBStateMachineBehaviour` derives from `StateMachineBehaviour` and not from `CubbyBinding`,
  // yet is registered in the same way.
  RegisterComponents<CBAnimatorControl, CBStateMachineBehaviour>();
  // These write to cells and connect to none.
  RegisterComponents<CBRandomIntervalPoker, CBSetValue, CBSetValueOnStart>();
}

}  // namespace skyhook
