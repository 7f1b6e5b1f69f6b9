/*
 * Flips a state on a click and draws it as a track with a knob. The state changes at once, and
 * only the drawn knob lags behind, moving a step at each drawing.
 */
#include "engine/widgets/toggle.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/widgets/knob_track.h"

namespace skyhook {
namespace {

constexpr float kSwitchHeightUnits = 32;
constexpr float kSwitchAspect = 1.85f;
constexpr float kCaptionGapUnits = 10;
constexpr float kGlideSeconds = 0.1f;

}  // namespace

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Include<Control>();
  fields.Add("isOn", &Toggle::isOn_);
}

void Toggle::SetIsOn(bool isOn) {
  if (isOn == isOn_) return;
  isOn_ = isOn;
  onValueChanged.Emit(isOn);
}

void Toggle::OnFrame() {
  if (WasClicked()) SetIsOn(!isOn_);
}

Rect Toggle::DrawControl(const Painter& painter, const Rect& rect) {
  const float target = isOn_ ? 1 : 0;
  // The first drawing starts at the target, so nothing glides then. Later a frame of 0.02 seconds
  // moves the knob by 0.2 of its way.
  knobPosition_ = MoveTowards(knobPosition_.value_or(target), target, Clock::UnscaledDeltaTime() / kGlideSeconds);

  const Vec2 size = FitAspect(kSwitchAspect, {rect.width, std::min(rect.height, kSwitchHeightUnits * painter.unit)});
  KnobTrack{Align(size, rect, Alignment::Right)}.Draw(painter, *knobPosition_, State());
  // At unit 1, a rectangle of 300 by 50 has a switch 59.2 wide and leaves 230.8 for the caption.
  return {rect.x, rect.y, rect.width - size.x - kCaptionGapUnits * painter.unit, rect.height};
}

}  // namespace skyhook
