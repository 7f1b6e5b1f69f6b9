/*
 * Derives what is unlocked or shown from the flavour, the play counts and one stored switch.
 * Nothing is cached here, so each call reflects the present values.
 */
#include "framework/product/product_configuration.h"

#include "framework/product/configure.h"
#include "framework/settings/statistics.h"
#include "framework/settings/stored.h"

namespace skyhook::ProductConfiguration {
namespace {

constexpr Stored s_EnableEverything{"EnableEverything20181021", false};

bool PlayedTheOtherModes() {
  return Statistics::GetCriticalMassTotalPlayCount() > 0 && Statistics::GetSkyhookPlayCountAll() > 0 &&
         Statistics::GetCombatModeTotalPlayCount() > 0;
}

}  // namespace

bool EnableEverything() { return s_EnableEverything.Get(); }

void SetEnableEverything(bool enabled) {
  // Listeners that read `EnableEverything` while handling this still get the old value, since the
  // write comes after.
  onEnableEverythingWrite.Emit();
  s_EnableEverything.Set(enabled);
}

// The switch replaces only the play counts; without touch the answer stays false.
bool Lander2DUnlocked() { return configure::hasTouch() && (EnableEverything() || PlayedTheOtherModes()); }

bool CameraSpinningAvailable() {
  return EnableEverything() || Statistics::GetSkyhookPlayCount(2, SkyhookDifficultyType::EXPERT) > 0;
}

bool ShowMobileUpsell() { return configure::PC(); }
bool EnableSingleEngine() { return configure::hasTouch(); }
bool EnableSkyhookDifficultyButtons() { return !configure::TV(); }

}  // namespace skyhook::ProductConfiguration
