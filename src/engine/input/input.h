#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/input/key.h"

namespace skyhook {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENUM_NAMES(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

/// A finger on the screen. It is reported as `Began` in one frame and as `Ended` in a later one, however brief it was.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
};

/// What the player is doing in this frame. Positions are in pixels from the bottom left of the screen.
///
/// "Down" and "Up" are true in the one frame in which the change happened. What is pressed and released between two
/// frames is not lost: for one frame it is down, held and up all at once.
namespace Input {

bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);

/// The UTF-8 text typed since the last frame, with '\b' for each Backspace. Held keys repeat.
const std::string& TypedText();

// The primary pointer: the mouse with its left button, or the first finger on the screen.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
Vec2 PointerPosition();

/// `PointerPosition` from the top left, as the GUI counts.
Vec2 PointerGuiPosition();

/// Whether the pointer is a mouse inside the window, which points at something even while it is not pressed.
bool PointerHovers();

// The mouse alone, with its left button. These stay at rest while the mouse stands in for a finger.
bool MouseDown();
bool MouseHeld();
bool MouseUp();
Vec2 MousePosition();

/// The fingers, in the order in which they came down.
const std::vector<Touch>& Touches();

/// A named axis of the resource "Input/Axes", from -1 to 1 (the mouse's have no limit). A key gives its full value at
/// once. An unknown name throws.
float AxisRaw(std::string_view name);

/// As `AxisRaw`, but keys ease in and out.
float Axis(std::string_view name);

}  // namespace Input
}  // namespace skyhook
