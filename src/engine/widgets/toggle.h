#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/widgets/widget.h"

namespace skyhook {

/// An on-off switch at the right end of its rectangle, all of which takes the click. A `Text` after it on its object
/// gets the room to the left.
class Toggle : public Control {
 public:
  static void Describe(Fields<Toggle>& fields);

  bool IsOn() const { return isOn_; }

  /// Emits `onValueChanged` if that changes the state.
  void SetIsOn(bool isOn);

  Signal<bool> onValueChanged;

 private:
  void OnFrame() override;
  Rect DrawControl(const Painter& painter, const Rect& rect) override;

  bool isOn_ = false;
  std::optional<float> knobPosition_;  ///< glides after the state, from the first drawing on
};

}  // namespace skyhook
