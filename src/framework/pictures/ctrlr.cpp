/*
 * Draws a controller glyph as a square picture around a point. The glyph's number picks the
 * texture from a table of lazy ones, and its kind decides the size.
 */
#include "framework/pictures/ctrlr.h"

#include <array>

#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/pictures/lazy_resource.h"

namespace skyhook::CTRLR {
namespace {

/// In the order of `Glyph`.
const std::array kTextures{
    LazyTexture{"Textures/controller/controller_arrow_down"},
    LazyTexture{"Textures/controller/controller_arrow_left"},
    LazyTexture{"Textures/controller/controller_arrow_right"},
    LazyTexture{"Textures/controller/controller_arrow_up"},
    LazyTexture{"Textures/controller/controller_button_a"},
    LazyTexture{"Textures/controller/controller_button_b"},
    LazyTexture{"Textures/controller/controller_button_x"},
    LazyTexture{"Textures/controller/controller_button_y"},
    LazyTexture{"Textures/controller/controller_combo_updown"},
    LazyTexture{"Textures/controller/controller_combo_leftright"},
    LazyTexture{"Textures/controller/controller_combo_dpad"},
    LazyTexture{"Textures/controller/controller_button_back"},
};

// These pictures show several directions at once and need the larger square to stay legible.
bool ShowsWholePad(Glyph glyph) { return glyph == UPDOWN || glyph == LEFTRIGHT || glyph == DPAD; }

}  // namespace

Rect GetRect(float x, float y, Glyph glyph) {
  // With a shorter side of 720 pixels a button is 36 pixels wide, and a whole pad 57.6.
  const float side = MR::MINAXIS() * SIZE * (ShowsWholePad(glyph) ? LARGER : 1);
  return Rect::Around({x, y}, {side, side});
}

// The glyph is used as an index, so a new one needs its texture at the same place in the table; at
// throws for a number beyond the end.
Asset<Texture> GetTexture(Glyph glyph) { return kTextures.at(glyph)(); }

void DrawControllerButton(float x, float y, Glyph glyph) {
  // A tint left from earlier drawing would colour the picture.
  Gui::SetTint(kWhite);
  Gui::DrawTexture(GetRect(x, y, glyph), GetTexture(glyph));
}

}  // namespace skyhook::CTRLR
