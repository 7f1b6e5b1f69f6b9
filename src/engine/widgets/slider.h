#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/knob_track.h"
#include "engine/widgets/widget.h"

namespace skyhook {

/// A knob that is dragged along a horizontal groove to choose a number.
class Slider : public Control {
 public:
  static void Describe(Fields<Slider>& fields);

  float Value() const { return value_; }

  /// Clamps the value to the range, and emits `onValueChanged` if that changes it.
  void SetValue(float value);

  Signal<float> onValueChanged;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

 private:
  void OnFrame() override;
  Rect DrawControl(const Painter& painter, const Rect& rect) override;

  float value_ = 0;

  // As last drawn, for following the pointer.
  KnobTrack track_;
  GuiMatrix matrix_;
};

}  // namespace skyhook
