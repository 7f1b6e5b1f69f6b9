#pragma once

#include <vector>

#include "engine/input/input.h"

namespace skyhook {

/// One finger of this frame. On Windows and macOS the mouse is one too.
struct MicroTouch {
  static constexpr int kMouseFingerId = -99;

  /// The mouse first, while it counts, and then the fingers in the platform's order.
  static std::vector<MicroTouch> GatherMicroTouches();

  /// `position` from the top left, as the GUI counts.
  Vec2 GuiPosition() const;

  /// Whether the finger leaves the screen in this frame.
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec3 position{};  ///< in pixels from the bottom left
};

}  // namespace skyhook
