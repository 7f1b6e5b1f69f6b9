#pragma once

#include <vector>

#include "rescue/controls/touch_panel.h"

namespace skyhook {

/// The strip that flies the one-engine ship: left and right steer, and the higher the finger, the more power.
class SliderPanel : public TouchPanel {
 public:
  SliderPanel();

  void BeginFrame() override;
  void Check(Vec2 finger) override;
  void Draw(bool disabled) const override;
  float Top() const override { return sliders_.front().draw.y; }

 private:
  struct Slider {
    Rect draw;
    Rect touch;  ///< reaches above the picture, where the power goes past 1
  };

  void Slide(const Slider& slider, Vec2 finger);

  std::vector<Slider> sliders_;  ///< a wide screen has one for each thumb

  // A thin bar stays where the finger last was, and fades after it.
  Rect powerBar_;
  float power_ = 0;
  float shownPower_ = 0;
};

}  // namespace skyhook
