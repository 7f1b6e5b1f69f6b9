#pragma once

#include <string>
#include <variant>

#include "engine/base/maths.h"
#include "engine/input/key.h"
#include "engine/input/pad_control.h"

/// The way in for a player's input, used alike by the window, the driver and tests. Positions are in pixels from the
/// bottom left.
namespace skyhook::Input {

struct KeyChanged {
  Key key;
  bool pressed;
};

struct TextTyped {
  std::string text;
};

struct MouseMoved {
  Vec2 position;
};

/// The left button, where the mouse last moved to.
struct MouseButtonChanged {
  bool pressed;
};

struct MouseLeftWindow {};

/// A finger came down or moved.
struct FingerPlaced {
  int fingerId;
  Vec2 position;
};

struct FingerLifted {
  int fingerId;
};

struct PadChanged {
  PadControl control;
  float value;
  int padId = 0;
};

struct PadRemoved {
  int padId = 0;
};

using Event = std::variant<KeyChanged, TextTyped, MouseMoved, MouseButtonChanged, MouseLeftWindow, FingerPlaced,
                           FingerLifted, PadChanged, PadRemoved>;

/// The event shows from the next frame on.
void Post(Event event);

/// Reports the pressed mouse as a finger and no longer as a mouse, so that touch controls work on a desktop.
void SetMouseIsFinger(bool isFinger);

// For the engine's frame.
void Reset();
void BeginFrame(float realSeconds);

}  // namespace skyhook::Input
