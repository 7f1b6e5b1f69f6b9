/*
 * Registers the skin as a data asset, and the canvas, layout and widget types as components.
 */
#include "engine/widgets/register_widgets.h"

#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace skyhook {

void RegisterWidgets() {
  RegisterDataAssets<GuiSkin>();
  RegisterComponents<Canvas, CanvasScaler, Anchors, AspectFitter, GridLayout>();
  // Widget and Control are not listed, since their pure virtual methods mean that neither can be
  // created by itself.
  RegisterComponents<Text, Image, Button, Slider, Toggle, InputField>();
}

}  // namespace skyhook
