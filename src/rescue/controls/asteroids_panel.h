#pragma once

#include <optional>

#include "rescue/controls/touch_panel.h"

namespace skyhook {

/// The turn-and-thrust layout: two turn buttons for the left thumb, and the throttle and the weapons for the right.
class AsteroidsPanel : public TouchPanel {
 public:
  AsteroidsPanel();

  void BeginFrame() override { throttleY_.reset(); }
  void Check(Vec2 finger) override;
  void Draw(bool disabled) const override;

 private:
  void DrawThrottle() const;

  Rect left_;
  Rect right_;
  Rect bombs_;
  Rect bullets_;
  Rect throttle_;
  Rect throttleReach_;              ///< reaches above the picture
  std::optional<float> throttleY_;  ///< of the finger on it
};

}  // namespace skyhook
