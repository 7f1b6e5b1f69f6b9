#pragma once

#include <string>

#include "combat/state/combat_scene_information_blob.h"

namespace skyhook {

/// The Combat mode's progress through its levels. All of it lives in the preferences and in cells.
namespace COMBAT {

inline constexpr const char* s_CombatLevelCursor = "CombatLevelCursor";

/// The index of the current level. What is stored may lie outside the list until `ConstrainLevelCursor` is called.
int CombatLevelCursor();
void SetCombatLevelCursor(int cursor);
void MoveLevelCursor(int steps);

/// Brings the cursor to a level that exists and is unlocked.
void ConstrainLevelCursor();

/// The index of the last level that the player may choose; it may lie beyond the list.
int UnlockedLevel();

CombatSceneInformationBlob::List LoadableLevels();
int LevelCount();
std::string GetLevelName(int level);
bool AnyMoreLevels();
const char* NextLevelButtonString();

/// Writes the fuel, the weapons and the ship's options that every level starts from.
void SetupGlobalValues();

/// Where there is no level at all, the error overlay says so.
void StartPlayingCurrentLevel();

/// After the last level it plays that one again.
void DoGotoNextLevel();

/// Counts and scores the level, unlocks the next, reports the score and shows the after-action report.
void CombatLevelHasBeenCompleted();

}  // namespace COMBAT

}  // namespace skyhook
