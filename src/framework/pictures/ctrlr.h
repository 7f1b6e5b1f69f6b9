#pragma once

#include "engine/base/rect.h"
#include "engine/graphics/texture.h"

/// The pictures of a game controller's buttons, which screens show beside what the buttons do.
namespace skyhook::CTRLR {

enum Glyph { DOWN, LEFT, RIGHT, UP, A, B, X, Y, UPDOWN, LEFTRIGHT, DPAD, BACK };

/// The side of a glyph, and of one that shows the whole direction pad, as fractions of the screen's shorter side.
inline constexpr float SIZE = 0.05f;
inline constexpr float SIZE2 = 0.08f;
inline constexpr float LARGER = SIZE2 / SIZE;

/// The glyph's square around a point in GUI pixels.
Rect GetRect(float x, float y, Glyph glyph);
Asset<Texture> GetTexture(Glyph glyph);

/// For `OnGui`. It leaves the tint white.
void DrawControllerButton(float x, float y, Glyph glyph);
inline void DrawControllerButton(Vec2 center, Glyph glyph) { DrawControllerButton(center.x, center.y, glyph); }

}  // namespace skyhook::CTRLR
