/*
 * Draws the legend in two rows, the bomb below the bullet. OnGui decides whether it is shown, and
 * DrawRow lays out one row in multiples of a single side length, so that the whole scales with the
 * screen.
 */
#include "combat/weapons/weapon_legend.h"

#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/pictures/ctrlr.h"
#include "framework/pictures/lazy.h"
#include "framework/product/configure.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr Color kLegendColor = kWhite.WithAlpha(0.75f);

/// Rows count from the bottom, and keep clear of the radar's blips along the screen's edges.
void DrawRow(int row, const Asset<Texture>& weapon, std::string_view key, CTRLR::Glyph button) {
  const float side = CTRLR::SIZE * MR::MINAXIS();
  // Measured in sides, row 0 reaches from 2.4 to 1.4 above the bottom of the screen and row 1 from
  // 3.6 to 2.6, which leaves a gap of 0.2 between the icons.
  const Rect icon{1.5f * side, MR::H() - (2.4f + 1.2f * row) * side, side, side};
  // The icon is one side wide, so a shift of 1.3 leaves 0.3 of a side before the key or button.
  const Rect beside = icon.Moved(1.3f * side, 0);
  Gui::SetTint(kLegendColor);
  Gui::DrawTexture(icon, weapon);
  if (configure::TV()) {
    CTRLR::DrawControllerButton(beside.Center(), button);
  } else {
    Gui::Label({beside.x, beside.y, 4 * side, side}, key, OurStyles::LABELLJ(11));
  }
}

}  // namespace

void WeaponLegend::OnGui() {
  // Without a player there is nothing to fire, so the legend stays away.
  if (configure::hasTouch() || !STATE::goPlayer) return;
  DrawRow(1, LAZY::t2d_combat_bullet(), "Left Ctrl", CTRLR::B);
  DrawRow(0, LAZY::t2d_combat_bomb(), "Space", CTRLR::A);
}

}  // namespace skyhook
