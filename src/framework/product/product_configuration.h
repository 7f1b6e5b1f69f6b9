#pragma once

#include "engine/base/signal.h"

/// What is on offer, going by the flavour, the player's progress and the unlock-all switch.
namespace skyhook::ProductConfiguration {

/// Emitted before every write of the unlock-all switch, for the modes that keep lists of what is unlocked.
inline Signal<> onEnableEverythingWrite;

/// The unlock-all switch.
bool EnableEverything();
void SetEnableEverything(bool enabled);

/// On touch only, once each of the other modes has been played.
bool Lander2DUnlocked();

/// Once an EXPERT mission has been completed with two engines.
bool CameraSpinningAvailable();

bool ShowMobileUpsell();
bool EnableSingleEngine();
bool EnableSkyhookDifficultyButtons();

}  // namespace skyhook::ProductConfiguration
