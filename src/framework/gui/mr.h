#pragma once

#include <algorithm>

#include "engine/platform/screen.h"

/// Makes GUI rectangles from fractions. Most are fractions of the panel, which keeps a phone's shape on a wide screen
/// and is the whole of a tall one, so that menus look alike everywhere. Fractions may lie outside 0..1.
namespace skyhook::MR {

/// The panel's width over its height on a wide screen.
inline constexpr float PANELASPECT = 0.7f;

/// Landscape; a square screen is not.
inline bool LS() { return Screen::Width() > Screen::Height(); }
inline float MINAXIS() { return std::min(Screen::Size().x, Screen::Size().y); }

// The centred panel, in pixels.
inline float H() { return Screen::Size().y; }
inline float W() { return LS() ? PANELASPECT * H() : Screen::Size().x; }
inline float X() { return (Screen::Size().x - W()) / 2; }
inline float Y() { return 0; }
inline float TOP() { return 0; }

/// On the panel pushed against the left edge.
inline Rect SRL(float x, float y, float width, float height) { return {W() * x, H() * y, W() * width, H() * height}; }

/// On the centred panel.
inline Rect SR(float x, float y, float width, float height) { return SRL(x, y, width, height).Moved(X(), 0); }
inline Rect SRS(float x, float y, float width, float height) { return SR(x, y, width, height); }

/// On the panel pushed against the right edge.
inline Rect SRR(float x, float y, float width, float height) { return SRL(x, y, width, height).Moved(2 * X(), 0); }

/// On the full screen.
inline Rect SRF(float x, float y, float width, float height) {
  const Vec2 screen = Screen::Size();
  return {screen.x * x, screen.y * y, screen.x * width, screen.y * height};
}

}  // namespace skyhook::MR
