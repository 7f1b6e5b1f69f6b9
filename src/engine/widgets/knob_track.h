#pragma once

#include "engine/gui/painter.h"

namespace skyhook {

/// A groove in which a round knob slides, lit up to the knob: the picture of a slider and of a toggle.
struct KnobTrack {
  /// `position` runs from 0 at the left end to 1 at the right.
  void Draw(const Painter& painter, float position, ControlState state) const;

  /// The knob position that lies at `x`.
  float PositionAt(float x) const;

  Rect rect;                  ///< as high as the knob
  float grooveThickness = 1;  ///< as a fraction of the height
};

}  // namespace skyhook
