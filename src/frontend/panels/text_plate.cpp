/*
 * Draws a tinted bar behind a text, sized from the measured text and centred in the given room.
 * Both public functions end in DrawPlate, which puts the earlier tint back.
 */
#include "frontend/panels/text_plate.h"

#include <algorithm>

namespace skyhook {
namespace {

/// The text with a margin, which is wider at the plate's round ends.
Vec2 PlateSize(std::string_view text, const GuiStyle& style) {
  // A font size of 20 adds 40 to the width and 20 to the height.
  return Gui::Measure(text, style) + Vec2(2, 1) * static_cast<float>(style.fontSize);
}

void DrawPlate(const Rect& rect, Color color) {
  const Color tint = Gui::Tint();
  Gui::SetTint(color);
  Gui::DrawFace(rect, GuiSkin::Base().bar);
  Gui::SetTint(tint);
}

}  // namespace

void DrawWidePlate(const Rect& room, std::string_view text, const GuiStyle& style, Color color) {
  DrawPlate(Rect::Around(room.Center(), {room.width, std::min(PlateSize(text, style).y, room.height)}), color);
}

void DrawSnugPlate(const Rect& room, std::string_view text, const GuiStyle& style) {
  if (!text.empty()) DrawPlate(Rect::Around(room.Center(), PlateSize(text, style)), kPlainPlate);
}

}  // namespace skyhook
