#pragma once

#include "engine/base/rect.h"

/// The picture that the game draws, in pixels. It is never smaller than 1 by 1.
namespace skyhook::Screen {

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
inline Rect Bounds() { return {0, 0, Size().x, Size().y}; }
inline bool IsPortrait() { return Height() > Width(); }

/// Pixels per inch.
float Dpi();

// For the window and the driver.
void SetSize(int width, int height);
void SetDpi(float dpi);

}  // namespace skyhook::Screen
