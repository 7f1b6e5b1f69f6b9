#include "framework/product/product_configuration.h"

#include "engine/preferences/preferences.h"
#include "framework/product/configure.h"
#include "framework/settings/statistics.h"

namespace skyhook::ProductConfiguration {
namespace {

constexpr std::string_view s_EnableEverything = "EnableEverything20181021";

bool PlayedTheOtherModes() {
  return Statistics::GetCriticalMassTotalPlayCount() > 0 && Statistics::GetSkyhookPlayCountAll() > 0 &&
         Statistics::GetCombatModeTotalPlayCount() > 0;
}

}  // namespace

bool EnableEverything() { return Preferences::GetInt(s_EnableEverything) != 0; }

void SetEnableEverything(bool enabled) {
  onEnableEverythingWrite.Emit();
  Preferences::SetInt(s_EnableEverything, enabled);
}

bool Lander2DUnlocked() { return configure::hasTouch() && (EnableEverything() || PlayedTheOtherModes()); }

bool CameraSpinningAvailable() {
  return EnableEverything() || Statistics::GetSkyhookPlayCount(2, SkyhookDifficultyType::EXPERT) > 0;
}

bool ShowMobileUpsell() { return configure::PC(); }
bool EnableSingleEngine() { return configure::hasTouch(); }
bool EnableSkyhookDifficultyButtons() { return !configure::TV(); }

}  // namespace skyhook::ProductConfiguration
