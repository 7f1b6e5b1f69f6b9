#pragma once

#include <string_view>

#include "engine/gui/gui.h"

namespace skyhook {

// Plates keep a text legible whatever passes behind it. Both functions are for `OnGui`, and leave the tint as it was.

inline constexpr Color kPlainPlate = Color::FromHex(0x0B1026).WithAlpha(0.6f);

/// A plate across the whole width of `room`, for a centred text that changes.
void DrawWidePlate(const Rect& room, std::string_view text, const GuiStyle& style, Color color = kPlainPlate);

/// A plate that just holds the text centred in `room`; none for an empty text.
void DrawSnugPlate(const Rect& room, std::string_view text, const GuiStyle& style);

}  // namespace skyhook
