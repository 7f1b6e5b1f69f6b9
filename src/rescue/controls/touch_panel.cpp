/*
 * Holds what the layouts share: button sizes, hit tests and the drawing of buttons and arrows. The
 * panels build their rectangles with these helpers, and Hits records input as a side effect of
 * testing.
 */
#include "rescue/controls/touch_panel.h"

#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/pictures/lazy.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

const LazyTexture kButtonShade{"Textures/uibuttons/button_shade"};

}  // namespace

float TouchPanel::Top() const { return Screen::Size().y - DrawSizeFraction() * MR::MINAXIS(); }

float TouchPanel::DrawSizeFraction() { return OffersWeapons() ? 0.2f : 0.25f; }

float TouchPanel::TouchSizeFraction() { return OffersWeapons() || !MR::LS() ? 0.25f : 0.3f; }

bool TouchPanel::OffersWeapons() { return STATE::combatControlType != CombatControlType::NO_COMBAT; }

bool TouchPanel::Hits(const Rect& area, Vec2 finger) {
  const bool hit = area.Contains(finger);
  // Adds to the flag, so a miss never erases another hit.
  SkyhookUIButtons::AnyInputThisFrame |= hit;
  return hit;
}

Rect TouchPanel::BottomSquare(float x, float side) { return {x, Screen::Size().y - side, side, side}; }

void TouchPanel::DrawButton(const Rect& rect) {
  // The shade is drawn in white and the caller's tint put back, so one SetTint can serve several
  // buttons.
  const Color tint = Gui::Tint();
  Gui::SetTint(kWhite);
  Gui::DrawTexture(rect, kButtonShade());
  Gui::SetTint(tint);
  Gui::DrawTexture(rect, LAZY::t2d_button());
}

void TouchPanel::DrawTurnArrow(const Rect& rect, bool mirrored) {
  if (mirrored) Gui::ScaleAround({-1, 1}, rect.Center());
  Gui::DrawTexture(rect, LAZY::t2d_rollover_arrow());
  // Keeps later drawing from being mirrored too.
  Gui::ResetMatrix();
}

}  // namespace skyhook
