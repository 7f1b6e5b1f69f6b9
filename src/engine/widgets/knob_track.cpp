/*
 * Draws the groove, its lit part and the knob, and finds the knob position for a pointer's x. Draw
 * and PositionAt both keep the knob's centre half a height from either end, so they must change
 * together.
 */
#include "engine/widgets/knob_track.h"

namespace skyhook {
namespace {

constexpr float kActiveKnobScale = 1.12f;

/// The knob's picture has a rim of shadow, so it covers a little more than the groove's end.
constexpr float kKnobPictureScale = 1.1f;

}  // namespace

void KnobTrack::Draw(const Painter& painter, float position, ControlState state) const {
  const GuiSkin& skin = GuiSkin::Base();
  const float radius = rect.height / 2;
  const Vec2 knobCenter(Lerp(rect.x + radius, rect.XMax() - radius, position), rect.Center().y);

  // At height 40 and thickness 0.4 the inset is 12, which leaves a groove 16 high.
  const float inset = radius * (1 - grooveThickness);
  const Rect groove = rect.Inset(inset, inset);
  painter.DrawFace(groove, skin.groove);
  if (position > 0) {
    // The light runs half a groove's height past the knob's centre, so at position 1 it ends
    // exactly where the groove does.
    const float litWidth = knobCenter.x - groove.x + groove.height / 2;
    painter.Tinted(skin.accent).DrawFace({groove.x, groove.y, litWidth, groove.height}, skin.bar);
  }

  const float side = rect.height * kKnobPictureScale * (state == ControlState::Normal ? 1 : kActiveKnobScale);
  painter.DrawPicture(Rect::Around(knobCenter, Vec2(side)), skin.knob);
}

float KnobTrack::PositionAt(float x) const {
  return InverseLerp(rect.x + rect.height / 2, rect.XMax() - rect.height / 2, x);
}

}  // namespace skyhook
