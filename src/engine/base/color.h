/*
 * Holds a colour as four floats, with arithmetic that treats alpha like the other channels and
 * clamps nothing, so sums and factors may leave the range 0 to 1.
 */
#pragma once

#include "engine/base/maths.h"

namespace skyhook {

/// A colour with straight alpha; each channel runs from 0 to 1. Data files write it "#RRGGBB[AA]" or [r, g, b, a].
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// An opaque colour from 0xRRGGBB.
  static constexpr Color FromHex(unsigned rgb) {
    // Alpha is left at its default of 1. 0xFF8000 gives red 1, green 128 / 255, about 0.502, and
    // blue 0.
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// Alpha does not weight the other channels: halfway from `kRed` to `kClear` is (0.5, 0, 0, 0.5),
// darker as well as fainter. Fading to the same colour `WithAlpha(0)` keeps the hue.
constexpr Color Lerp(Color from, Color to, float fraction) {
  return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
          Lerp(from.a, to.a, fraction)};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f};
inline constexpr Color kCyan{0, 1, 1};
inline constexpr Color kMagenta{1, 0, 1};

}  // namespace skyhook
