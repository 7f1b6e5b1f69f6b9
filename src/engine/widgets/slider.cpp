/*
 * Turns a drag along a groove into a number. DrawControl stores the track and its matrix, and
 * OnFrame uses them to map the pointer back, so a drag follows the last drawing.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

namespace skyhook {
namespace {

constexpr float kKnobUnits = 34;
constexpr float kGrooveThickness = 0.4f;

}  // namespace

void Slider::Describe(Fields<Slider>& fields) {
  fields.Include<Control>();
  fields.Add("value", &Slider::value_);
  fields.Add("minValue", &Slider::minValue);
  fields.Add("maxValue", &Slider::maxValue);
  fields.Add("wholeNumbers", &Slider::wholeNumbers);
}

void Slider::SetValue(float value) {
  // Not a number would never equal the last value, and a listener that writes it back would never stop.
  if (std::isnan(value)) value = minValue;
  // Rounding comes before the clamp, so the range wins: with a maximum of 2.5, a value of 2.5
  // rounds to 3 and comes back to 2.5.
  value = Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
  if (value == value_) return;
  value_ = value;
  onValueChanged.Emit(value);
}

void Slider::OnFrame() {
  if (!interactable || !GuiPointer::Drags(Id())) return;
  // The track is in the coordinates from before the matrix, so the pointer must be brought there
  // first.
  SetValue(Lerp(minValue, maxValue, track_.PositionAt(matrix_.Undo(GuiPointer::Position()).x)));
}

Rect Slider::DrawControl(const Painter& painter, const Rect& rect) {
  const float knob = std::min(rect.height, kKnobUnits * painter.unit);
  track_ = {Rect::Around(rect.Center(), {rect.width, knob}), kGrooveThickness};
  matrix_ = painter.matrix;
  track_.Draw(painter, InverseLerp(minValue, maxValue, value_), State());
  return rect;
}

}  // namespace skyhook
