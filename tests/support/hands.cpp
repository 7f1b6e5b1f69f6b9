/*
 * Turns wishes about keys, pads and fingers into driver commands, and remembers what is held so
 * that a repeated key or pad state sends nothing. Pilots can therefore state their wishes anew in
 * every frame.
 */
#include "support/hands.h"

namespace skyhook {

void Hands::HoldKey(const std::string& key, bool down) {
  const bool changed = down ? keys_.insert(key).second : keys_.erase(key) > 0;
  if (changed) game_.Drive((down ? "down " : "up ") + key);
}

void Hands::HoldPad(const std::string& control, float value) {
  // A control not seen before starts at 0, so setting it to 0 sends nothing.
  if (std::exchange(pad_[control], value) != value) game_.Drive(fmt::format("pad {} {}", control, value));
}

void Hands::Touch(int finger, Vec2 point) {
  fingers_.insert(finger);
  game_.Drive(fmt::format("touch {} {} {}", finger, point.x, point.y));
}

void Hands::Lift(int finger) {
  if (fingers_.erase(finger) > 0) game_.Drive(fmt::format("lift {}", finger));
}

void Hands::LetGo() {
  // Walks a copy, because HoldKey erases from the set.
  for (const std::string& key : std::set(keys_)) HoldKey(key, false);
  for (const auto& [control, value] : pad_) HoldPad(control, 0);
  for (const int finger : std::set(fingers_)) Lift(finger);
}

}  // namespace skyhook
