#pragma once

#include "engine/gui/draw_list.h"
#include "engine/gui/gui_style.h"

namespace skyhook {

/// What the primary pointer does to the controls. It is matched against the picture that the player saw, the last
/// frame's, so the answers hold for a whole frame.
namespace GuiPointer {

/// In GUI pixels.
Vec2 Position();

ControlState StateOf(ControlId id);

/// Whether a press that began on the control lasts into this frame, wherever the pointer is now.
bool Drags(ControlId id);

/// Whether a press that began on the control was released on it in this frame.
bool Clicked(ControlId id);

/// Whether a press began in this frame, anywhere but on the control.
bool PressedOutside(ControlId id);

void Update();
void Reset();

}  // namespace GuiPointer
}  // namespace skyhook
