/*
 * Turns fingers into turn, thrust and fire commands for the turn-and-thrust layout, and draws its
 * buttons. The constructor fixes the rectangles in pixels, measured up from the bottom edge, since
 * y grows downward. In each frame BeginFrame empties the finger's mark on the throttle, Check then
 * runs once per finger, and Draw shows the mark if a finger has set it again.
 */
#include "rescue/controls/asteroids_panel.h"

#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/pictures/lazy.h"
#include "rescue/controls/skyhook_ui_buttons.h"

namespace skyhook {
namespace {

using Controls = SkyhookUIButtons;

constexpr float kButtonSide = 0.22f;  ///< of the screen's shorter side

// In button sides.
constexpr float kThrottleHeight = 2;
constexpr float kThrottleReach = 2.75f;
constexpr float kArrowSide = 0.65f;
constexpr float kWeaponSide = 0.75f;

/// The share of the throttle's height over which the power changes; its ends give all and none.
constexpr float kThrottleTravel = 0.7f;

}  // namespace

AsteroidsPanel::AsteroidsPanel() {
  const Vec2 screen = Screen::Size();
  const float side = kButtonSide * MR::MINAXIS();
  const auto rightColumn = [&](float sides) {
    return Rect{screen.x - side, screen.y - sides * side, side, sides * side};
  };

  left_ = BottomSquare(0, side);
  right_ = BottomSquare(side, side);
  bombs_ = BottomSquare(screen.x - 2 * side, side);
  bullets_ = bombs_.Moved(0, -side);
  throttle_ = rightColumn(kThrottleHeight);
  throttleReach_ = rightColumn(kThrottleReach);
}

void AsteroidsPanel::Check(Vec2 finger) {
  if (Hits(left_, finger)) {
    // Written to CommandL itself rather than RAW_CommandL, because SkyhookUIButtons::OnFrame skips
    // SwapAndSmooth for this layout.
    Controls::CommandL = 1;
    Controls::AnyTurningThisFrame = true;
  }
  if (Hits(right_, finger)) {
    Controls::CommandR = 1;
    Controls::AnyTurningThisFrame = true;
  }
  if (Hits(throttleReach_, finger)) {
    const Rect travel = ScaledRect(throttle_, kThrottleTravel);
    // If a button side is 100 pixels, the picture is 200 tall and the travel 140, so full power
    // comes 30 below the picture's top and none 30 above its bottom.
    Controls::NormalizedSliderPower = 1 - InverseLerp(travel.y, travel.YMax(), finger.y);
    throttleY_ = Clamp(finger.y, throttle_.y, throttle_.YMax());
  }
  if (Hits(bombs_, finger)) Controls::CommandFireBomb = true;
  if (Hits(bullets_, finger)) Controls::CommandFireBullet = true;
}

void AsteroidsPanel::Draw(bool disabled) const {
  Gui::SetTint(disabled ? kRed : Controls::ColorLitButton);
  for (const Rect& button : {left_, right_, bombs_, bullets_}) DrawButton(button);
  DrawTurnArrow(ScaledRect(left_, kArrowSide), true);
  DrawTurnArrow(ScaledRect(right_, kArrowSide), false);
  Gui::DrawTexture(ScaledRect(bombs_, kWeaponSide), LAZY::t2d_combat_bomb());
  Gui::DrawTexture(ScaledRect(bullets_, kWeaponSide), LAZY::t2d_combat_bullet());
  DrawThrottle();
}

void AsteroidsPanel::DrawThrottle() const {
  Gui::DrawTexture(throttle_, LAZY::t2d_asteroids_power());
  // No finger has been on the throttle since BeginFrame, so there is no height to mark.
  if (!throttleY_) return;

  const Asset<Texture> indicator = LAZY::t2d_asteroids_power_indicator();
  const Vec2 size = indicator->Size() * (throttle_.width / indicator->Size().x);
  Gui::DrawTexture(Rect::Around({throttle_.Center().x, *throttleY_}, size), indicator);
}

}  // namespace skyhook
