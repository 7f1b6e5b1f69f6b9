#pragma once

#include <string>

#include "framework/settings/choices.h"

/// The player's options, and how far the rescue mode is unlocked. Every read and write goes to the preferences.
/// A write stores its value as it is; limits and the flavour's overrides apply when it is read.
namespace skyhook::SETTINGS {

// The ship and the level.

STATE::SHIPTYPE ShipType();
void SetShipType(STATE::SHIPTYPE type);
int ShipGimbalNumber();
void SetShipGimbalNumber(int number);
int ShipFixedNumber();
void SetShipFixedNumber(int number);
STATE::LEVELTYPE LevelType();
void SetLevelType(STATE::LEVELTYPE type);
int LevelNumber();
void SetLevelNumber(int number);
int EngineCount();
void SetEngineCount(int count);

/// Choose a rescue mission with the first ship of that many engines.
void Select1Engine();
void Select2Engine();

/// "Double Engine" or "Single Engine".
std::string EngineDescription(int count);

// Difficulty.

SkyhookDifficultyType SkyhookDifficulty();
void SetSkyhookDifficulty(SkyhookDifficultyType difficulty);

/// How many difficulties are unlocked. Wins at the highest one take these beyond the number that exist.
int AvailableSingleEngineDifficulties();
void SetAvailableSingleEngineDifficulties(int count);
int AvailableDoubleEngineDifficulties();
void SetAvailableDoubleEngineDifficulties(int count);
int MaxDifficultyAvailable(int engines);

/// Whether the player has nothing to choose between.
bool OnlyOnePossibility();

/// For a completed rescue mission: if it was flown at the highest difficulty, unlocks and announces the next.
void UnlockAppropriateNextDifficulty();

// Controls.

/// From 0.1 to 1.
float EngineThrottleResponsiveness();
void SetEngineThrottleResponsiveness(float responsiveness);
bool SwapControlsBottomSlider();
void SetSwapControlsBottomSlider(bool swapped);

/// The player's choice only on touch: always on with a keyboard, always off on a television.
bool SwapControlsDualButtons();
void SetSwapControlsDualButtons(bool swapped);
bool PogoBrakeEnabled();
void SetPogoBrakeEnabled(bool enabled);
bool EnableCenterButton();
void SetEnableCenterButton(bool enabled);

/// On until the spinning camera has been unlocked.
bool EnableCameraAnchor();
void SetEnableCameraAnchor(bool enabled);

// Sound effects and music. Each has a step from 0, which is silent, to 3; a step past the loudest wraps round to 0.

int SFXValue();
void SetSFXValue(int step);
int BGMValue();
void SetBGMValue(int step);

/// As fractions of full volume.
float SFXVolume();
float BGMVolume();

inline bool EnableSFX() { return SFXValue() > 0; }
inline bool EnableBGM() { return BGMValue() > 0; }

}  // namespace skyhook::SETTINGS
