#pragma once

#include <map>
#include <string>
#include <string_view>

#include "criticalmass/levels/cm_level_choice.h"
#include "criticalmass/progress/cm_level_score.h"

/// Keeps the score of every level in every world as one stored JSON text, and counts the stars that open the worlds.
namespace skyhook::CMProgressTracker {

using Scores = std::map<std::string, CMLevelScore>;

inline constexpr std::string_view s_CMProgressTrackerData = "CMProgressTrackerData-201900527";

/// By `PrefsKey`, loaded on first use. A stored text that cannot be read is first copied to its key plus "-damaged".
Scores& LevelScores();
void Save();

/// Forgets every score, and saves that.
void ResetAll();

std::string PrefsKey(const CMLevelChoice& level, int world);

/// Whether that row of the current list is completed in the current world. A negative row means the cursor's.
bool IsLevelCompleted(int row);

/// Over the world's own levels, whichever world is under the cursor.
int CountWorldStars(int world);
int CountAllStars();

/// The stars, from all worlds together, that open this one. The first call in a run gathers every world's list and
/// settles the numbers for that run.
int GetStarsRequiredForEachWorld(int world);

/// Whether the player may go on from `world`, which takes the stars that opened `world` itself.
bool CheckEnoughStarsToUnlockNextWorld(int world);

/// As in "14 of 87".
std::string StarsProgressForThisWorld(int world);

}  // namespace skyhook::CMProgressTracker
