/*
 * Plays the part of keyboard, gamepad, touch screen and mouse by posting input events. Most
 * commands only post, and frames have to be run by a later command; a tap and a click run their
 * own, one after the press and one after the release. Points arrive in GUI coordinates and pass
 * through FromGui before they are posted.
 */
#include <fmt/core.h>

#include "drive/commands.h"
#include "engine/input/input_events.h"
#include "engine/platform/screen.h"

namespace skyhook {
namespace {

Key TakeKey(Arguments& arguments) {
  const std::optional<Key> key = ParseKey(arguments.Word());
  // A name that parses to Key::None is refused like an unknown one.
  if (!key || key == Key::None) throw std::runtime_error("there is no such key");
  return *key;
}

Vec2 TakePoint(Arguments& arguments) {
  // Read in a statement of its own, so that x is taken from the line before y.
  const float x = arguments.Float();
  return {x, arguments.Float()};
}

// Flips the vertical axis: on a screen 600 high, y = 10 becomes 590.
Vec2 FromGui(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

/// As on a keyboard, a key that has a character also types it.
void PressKey(Key key) {
  Input::Post(Input::KeyChanged{key, true});
  // Within this range the key's value is used directly as the character's code; Delete itself is
  // left out.
  if (key == Key::Backspace || (key >= Key::Space && key < Key::Delete)) {
    Input::Post(Input::TextTyped{std::string(1, static_cast<char>(key))});
  }
}

Json Down(Driver&, Arguments& arguments) {
  PressKey(TakeKey(arguments));
  return true;
}

Json Up(Driver&, Arguments& arguments) {
  Input::Post(Input::KeyChanged{TakeKey(arguments), false});
  return true;
}

Json Tap(Driver& driver, Arguments& arguments) {
  const Key key = TakeKey(arguments);
  PressKey(key);
  // Without a frame between them, press and release would both be posted before the game ran
  // again.
  driver.RunFrames(1);
  Input::Post(Input::KeyChanged{key, false});
  driver.RunFrames(1);
  return true;
}

Json Pad(Driver&, Arguments& arguments) {
  const std::optional<PadControl> control = ParseEnum<PadControl>(arguments.Word());
  // The message lists the valid names, so a caller can correct the command from the answer's
  // error.
  if (!control) throw std::runtime_error(fmt::format("expected one of {}", NamesOf(PadControl{}).List()));
  const float value = arguments.Float();
  if (std::abs(value) > 1) throw std::runtime_error("expected a value from -1 to 1");
  Input::Post(Input::PadChanged{*control, value});
  return true;
}

Json PlaceFinger(Driver&, Arguments& arguments) {
  const int fingerId = arguments.Int();
  Input::Post(Input::FingerPlaced{fingerId, FromGui(TakePoint(arguments))});
  return true;
}

Json LiftFinger(Driver&, Arguments& arguments) {
  Input::Post(Input::FingerLifted{arguments.Int()});
  return true;
}

Json Click(Driver& driver, Arguments& arguments) {
  ClickAt(driver, TakePoint(arguments));
  return true;
}

}  // namespace

void ClickAt(Driver& driver, Vec2 guiPoint) {
  Input::Post(Input::MouseMoved{FromGui(guiPoint)});
  // The first pass holds the button down for a frame, the second releases it for another, so the
  // click is over on return.
  for (bool pressed : {true, false}) {
    Input::Post(Input::MouseButtonChanged{pressed});
    driver.RunFrames(1);
  }
}

Commands InputCommands() {
  return {{"down", Down},         {"up", Up},           {"tap", Tap},    {"pad", Pad},
          {"touch", PlaceFinger}, {"lift", LiftFinger}, {"click", Click}};
}

}  // namespace skyhook
