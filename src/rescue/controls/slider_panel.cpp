/*
 * Reads steering and throttle from a finger on a strip at the bottom of the screen. Check passes a
 * finger inside a touch area to Slide, which writes the commands and remembers the power and the
 * bar's place; if several fingers hit, the last one wins. In the next frame BeginFrame uses up
 * that power to ease the bar's brightness, which Draw shows.
 */
#include "rescue/controls/slider_panel.h"

#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/pictures/lazy.h"
#include "framework/settings/settings.h"
#include "rescue/controls/skyhook_ui_buttons.h"

namespace skyhook {
namespace {

using Controls = SkyhookUIButtons;

// The throttle at the bottom and at the top of the picture.
constexpr float kSliderPowerMinimum = 0.2f;
constexpr float kSliderPowerMaximum = 1;

constexpr float kLandscapeScale = 0.45f;

// In fractions of the screen's height.
constexpr float kBarAboveFinger = 0.005f;
constexpr float kBarHeight = 0.007f;

constexpr float kFaintestShownPower = 0.01f;

}  // namespace

SliderPanel::SliderPanel() {
  const Vec2 screen = Screen::Size();
  const float scale = MR::LS() ? kLandscapeScale : 1;
  const auto strip = [&](float widthOverHeight) {
    const float height = scale * std::floor(screen.x / widthOverHeight);
    return Rect{0, screen.y - height, scale * screen.x, height};
  };

  const Slider left{strip(4), strip(3)};
  const float toRight = screen.x - left.draw.width;
  sliders_.push_back(left);
  if (MR::LS()) sliders_.push_back({left.draw.Moved(toRight, 0), left.touch.Moved(toRight, 0)});
}

void SliderPanel::BeginFrame() {
  // Taking the power out leaves 0 behind, so without a new finger the bar fades.
  shownPower_ = Lerp(shownPower_, std::exchange(power_, 0), SETTINGS::EngineThrottleResponsiveness());
}

void SliderPanel::Check(Vec2 finger) {
  for (const Slider& slider : sliders_) {
    if (Hits(slider.touch, finger)) Slide(slider, finger);
  }
}

void SliderPanel::Slide(const Slider& slider, Vec2 finger) {
  // Squared, for fine steering near the middle. The outer sixths all give full deflection.
  const float across = Clamp((finger.x - slider.touch.Center().x) / (slider.touch.width / 3), -1, 1);
  // The product keeps the sign: halfway to the left, -0.5, steers by -0.25.
  Controls::NormalizedSliderXPosition = across * std::abs(across);

  const float down = (finger.y - slider.draw.y) / slider.draw.height;
  // A finger 100 pixels above a picture 300 tall has down at -1/3, which gives a power of about
  // 1.27.
  power_ = kSliderPowerMaximum - (kSliderPowerMaximum - kSliderPowerMinimum) * down;
  Controls::NormalizedSliderPower = power_;

  const Vec2 screen = Screen::Size();
  // Since y grows downward, the maximum keeps the bar from rising above the touch area.
  powerBar_ = {0, std::max(finger.y - kBarAboveFinger * screen.y, slider.touch.y), screen.x, kBarHeight * screen.y};
}

void SliderPanel::Draw(bool disabled) const {
  Gui::SetTint(disabled ? kRed : kWhite);
  for (const Slider& slider : sliders_) Gui::DrawTexture(slider.draw, LAZY::t2d_slider());

  if (shownPower_ > kFaintestShownPower) {
    Gui::SetTint((kGray * shownPower_).WithAlpha(1));
    Gui::DrawTexture(powerBar_, LAZY::t2d_powerbar());
  }
}

}  // namespace skyhook
