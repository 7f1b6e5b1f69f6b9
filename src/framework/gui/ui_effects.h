#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/gui/gui_style.h"

/// Pulses and wiggles that draw the eye. All but `Glowy` go on while the game is paused.
namespace skyhook::UIEffects {

/// The colour, opaque and gently pulsing.
Color Glowy(Color color = kWhite);

/// White that pulses to a pale yellow.
Color Yellowy();
Color PulseBlackToWhite(float radiansPerSecond);

/// Another random colour each time.
Color ShimmerColor();

/// Set the GUI's matrix so that what is drawn in `rect` swells and shrinks, about its middle or towards its right end.
/// Follow the drawing with `Gui::ResetMatrix`.
void Wiggle(const Rect& rect);
void WiggleRJ(const Rect& rect);

/// A label that wiggles, as the caption over a button that stands still does. It leaves the identity matrix.
void WigglingLabel(const Rect& rect, std::string_view text, const GuiStyle& style);

/// The alpha of the first of two captions that take turns of `period` seconds; the second gets one minus that.
float CrossFade2Alphas(float period);

}  // namespace skyhook::UIEffects
