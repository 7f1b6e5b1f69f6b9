/*
 * Computes colours, a swelling matrix and a fading alpha at the moment of the call, mostly from
 * sine waves over the clock, and keeps no state of its own between calls. The wiggles change the
 * GUI's matrix before the drawing, and WigglingLabel also resets it afterwards.
 */
#include "framework/gui/ui_effects.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/gui/gui.h"

namespace skyhook::UIEffects {
namespace {

/// The share of a caption's turn that a cross-fade takes.
constexpr float kFadeShare = 0.2f;

float Wave(double seconds, float radiansPerSecond) { return static_cast<float>(std::sin(seconds * radiansPerSecond)); }
float RealWave(float radiansPerSecond) { return Wave(Clock::PreciseUnscaledTime(), radiansPerSecond); }

void Swell(Vec2 pivot, float radiansPerSecond) {
  // The scale runs from 0.9 to 1.1, and the pivot is the point that stays in place.
  Gui::SetMatrix(GuiMatrix::Scaling(Vec2(1 + 0.1f * RealWave(radiansPerSecond)), pivot));
}

}  // namespace

Color Glowy(Color color) { return (color * (0.8f + 0.15f * Wave(Clock::PreciseTime(), 10))).WithAlpha(1); }

Color Yellowy() { return {1, 1, 0.7f + 0.3f * RealWave(15)}; }

Color PulseBlackToWhite(float radiansPerSecond) {
  const float gray = 0.5f + 0.5f * RealWave(radiansPerSecond);
  return {gray, gray, gray};
}

Color ShimmerColor() { return {Random::Value(), Random::Value(), Random::Value()}; }

void Wiggle(const Rect& rect) { Swell(rect.Center() + Vec2(0, 0.2f * rect.height), 12); }
void WiggleRJ(const Rect& rect) { Swell(rect.Center() + Vec2(0.4f * rect.width, 0), 13); }

void WigglingLabel(const Rect& rect, std::string_view text, const GuiStyle& style) {
  Wiggle(rect);
  Gui::Label(rect, text, style);
  Gui::ResetMatrix();
}

float CrossFade2Alphas(float period) {
  const auto age = static_cast<float>(std::fmod(Clock::PreciseUnscaledTime(), 2 * period));
  const float fade = kFadeShare * period;
  // With a period of 5 the fade lasts 1 second: age 0.5 gives 0.5, age 3 gives 1, age 5.5 gives
  // 0.5, and from 6 to 10 the result is 0.
  return Clamp01(std::min(age, period + fade - age) / fade);
}

}  // namespace skyhook::UIEffects
