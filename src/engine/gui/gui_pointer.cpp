/*
 * Update notes the control under the pointer and the one on which a press began, and the queries
 * compare ids with these two, so Update has to run before them in each frame.
 */
#include "engine/gui/gui_pointer.h"

#include "engine/input/input.h"

namespace skyhook::GuiPointer {
namespace {

std::optional<ControlId> underPointer;

/// The control on which the present press began. It is kept through the frame of the release.
std::optional<ControlId> pressed;

}  // namespace

Vec2 Position() { return Input::PointerGuiPosition(); }

ControlState StateOf(ControlId id) {
  if (underPointer != id) return ControlState::Normal;
  // While the pointer is held, only the control where the press began reacts: another one that the
  // pointer is dragged onto stays Normal, without hover.
  if (Input::PointerHeld()) return pressed == id ? ControlState::Pressed : ControlState::Normal;
  return Input::PointerHovers() ? ControlState::Hover : ControlState::Normal;
}

bool Drags(ControlId id) { return pressed == id; }

bool Clicked(ControlId id) { return Input::PointerUp() && pressed == id && underPointer == id; }

bool PressedOutside(ControlId id) { return Input::PointerDown() && pressed != id; }

void Update() {
  underPointer = DrawList::ControlAt(Position());
  if (Input::PointerDown()) {
    pressed = underPointer;
  } else if (!Input::PointerHeld() && !Input::PointerUp()) {
    pressed.reset();
  }
}

void Reset() {
  underPointer.reset();
  pressed.reset();
}

}  // namespace skyhook::GuiPointer
