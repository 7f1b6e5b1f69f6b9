#pragma once

#include <map>
#include <utility>

#include "engine/input/button_state.h"
#include "engine/input/input_events.h"

namespace skyhook {

/// All plugged-in game controllers, read as one.
class Controllers {
 public:
  void BeginFrame();
  void Take(const Input::PadChanged& event);
  void Take(const Input::PadRemoved& event);

  /// The value on the controller that deflects `control` most.
  float Value(PadControl control) const;

 private:
  struct Reading {
    float value = 0;
    ButtonState button;  ///< keeps the press of a button that was released before the frame began
  };

  std::map<std::pair<int, PadControl>, Reading> readings_;  ///< by pad id and control
};

}  // namespace skyhook
