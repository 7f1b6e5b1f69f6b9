/*
 * Keeps the latest reading per pad and control; BeginFrame must precede a frame's events, since it
 * clears the presses they record.
 */
#include "engine/input/controllers.h"

#include <cmath>

namespace skyhook {

void Controllers::BeginFrame() {
  for (auto& [source, reading] : readings_) reading.button.BeginFrame();
}

void Controllers::Take(const Input::PadChanged& event) {
  Reading& reading = readings_[{event.padId, event.control}];
  reading.value = Clamp(event.value, -1, 1);
  if (IsButton(event.control)) reading.button.Set(event.value == 1);
}

void Controllers::Take(const Input::PadRemoved& event) {
  std::erase_if(readings_, [&](const auto& entry) { return entry.first.first == event.padId; });
}

float Controllers::Value(PadControl control) const {
  float strongest = 0;
  for (const auto& [source, reading] : readings_) {
    if (source.second != control) continue;
    // A button pressed and released within one frame still reads 1.
    const float value = reading.button.Held() ? 1 : reading.value;
    // On a tie, such as -0.5 and 0.5, the lower pad id wins.
    if (std::abs(value) > std::abs(strongest)) strongest = value;
  }
  return strongest;
}

}  // namespace skyhook
