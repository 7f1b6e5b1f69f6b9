/*
 * Lays out and reads the buttons for the two engines, plus either the centre buttons or the
 * weapons. The constructor builds both sets, and OffersWeapons picks between them anew in Check
 * and Draw. Engine presses go into the RAW commands, which SkyhookUIButtons swaps and smooths
 * after the last finger, while the fire flags are set directly.
 */
#include "rescue/controls/dual_button_panel.h"

#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/pictures/lazy.h"
#include "framework/settings/settings.h"
#include "rescue/controls/skyhook_ui_buttons.h"

namespace skyhook {
namespace {

using Controls = SkyhookUIButtons;

/// How many touch squares a screen must have room for to get two centre buttons.
constexpr float kSquaresForTwoCenters = 3.8f;
constexpr float kSymbolShare = 0.7f;

Vec2 TopMiddle(const Rect& rect) { return {rect.Center().x, rect.y}; }

}  // namespace

DualButtonPanel::DualButtonPanel() {
  const float width = Screen::Size().x;
  const float middle = std::floor(width / 2);
  const float draw = DrawSizeFraction() * MR::MINAXIS();
  const float touch = TouchSizeFraction() * MR::MINAXIS();
  const auto centeredAt = [&](float x) {
    return Button{BottomSquare(x - draw / 2, draw), BottomSquare(x - touch / 2, touch)};
  };

  left_ = {BottomSquare(0, draw), BottomSquare(0, touch)};
  right_ = {BottomSquare(width - draw, draw), BottomSquare(width - touch, touch)};

  // With a touch side of 300 the screen must be at least 1140 wide. At that width the centres
  // cover 300 to 600 and 540 to 840; the overlap does not matter, as both give the same command.
  if (MR::LS() && kSquaresForTwoCenters * touch <= width) {
    centers_ = {centeredAt(1.5f * touch), centeredAt(width - 1.5f * touch)};
  } else {
    centers_ = {centeredAt(middle)};
  }

  // Beside the corner squares, or else as a pair whose touch squares meet in the middle.
  bombs_ = MR::LS() ? left_.Moved(touch) : centeredAt(middle - touch / 2);
  bullets_ = MR::LS() ? right_.Moved(-touch) : centeredAt(middle + touch / 2);

  Controls::V2LeftButton = TopMiddle(left_.touch);
  Controls::V2RightButton = TopMiddle(right_.touch);
  // With two centre buttons this is the right one.
  Controls::V2CenterButton = TopMiddle(centers_.back().touch);
}

void DualButtonPanel::BeginFrame() {
  left_.touched = right_.touched = false;
  for (Button& center : centers_) center.touched = false;
}

void DualButtonPanel::Check(Vec2 finger) {
  if (left_.Press(finger)) Controls::RAW_CommandL = 1;
  if (right_.Press(finger)) Controls::RAW_CommandR = 1;

  if (OffersWeapons()) {
    if (Hits(bombs_.touch, finger)) Controls::CommandFireBomb = true;
    if (Hits(bullets_.touch, finger)) Controls::CommandFireBullet = true;
  } else if (SETTINGS::EnableCenterButton()) {
    for (Button& center : centers_) {
      if (center.Press(finger)) Controls::RAW_CommandL = Controls::RAW_CommandR = 1;
    }
  }
}

void DualButtonPanel::Draw(bool /*disabled*/) const {
  // The left engine turns the ship to the right, and each arrow shows the turn.
  const bool swapped = SETTINGS::SwapControlsDualButtons();
  // Unswapped, the left button fires the left engine and its arrow points right; swapped, it fires
  // the right engine and the arrow is mirrored.
  left_.DrawTurn(swapped);
  right_.DrawTurn(!swapped);

  if (OffersWeapons()) {
    bombs_.Draw(LAZY::t2d_combat_bomb());
    bullets_.Draw(LAZY::t2d_combat_bullet());
  } else if (SETTINGS::EnableCenterButton()) {
    for (const Button& center : centers_) center.Draw(LAZY::t2d_straight_arrow());
  }
}

bool DualButtonPanel::Button::Press(Vec2 finger) {
  const bool hit = Hits(touch, finger);
  // Check runs for each finger in turn, so a miss by the next one must not clear an earlier hit.
  touched |= hit;
  return hit;
}

void DualButtonPanel::Button::Draw(const Asset<Texture>& symbol) const {
  Gui::SetTint(Controls::TouchColor(touched));
  DrawButton(draw);
  Gui::DrawTexture(SymbolRect(), symbol);
}

void DualButtonPanel::Button::DrawTurn(bool mirrored) const {
  Draw(nullptr);
  DrawTurnArrow(SymbolRect(), mirrored);
}

Rect DualButtonPanel::Button::SymbolRect() const { return ScaledRect(draw, kSymbolShare); }

}  // namespace skyhook
