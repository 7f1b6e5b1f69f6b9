#pragma once

#include <string>

#include "framework/settings/choices.h"

/// The play counters, which last as long as the profile. Every `Inc...PlayCount` also counts a completed mission.
namespace skyhook::Statistics {

// Completed rescue missions.
int GetSkyhookPlayCount(int engines, SkyhookDifficultyType difficulty);
void SetSkyhookPlayCount(int engines, SkyhookDifficultyType difficulty, int count);
void IncSkyhookPlayCount(int engines, SkyhookDifficultyType difficulty, int rescueesRescued);

/// Over both engine counts and all difficulties.
int GetSkyhookPlayCountAll();
inline int GetTotalSkyhookPlayCounts() { return GetSkyhookPlayCountAll(); }

int GetCriticalMassTotalPlayCount();
void SetCriticalMassTotalPlayCount(int count);
void IncCriticalMassTotalPlayCount();

int GetCombatModeTotalPlayCount();
void SetCombatModeTotalPlayCount(int count);
void IncCombatModeTotalPlayCount();

int GetLander2DModeTotalPlayCount();
void SetLander2DModeTotalPlayCount(int count);
void IncLander2DModeTotalPlayCount();

int GetTotalPlayCountAllModes();

int MissionsCompleted();
void SetMissionsCompleted(int count);
int MissionsFailed();
void SetMissionsFailed(int count);
int TotalDeaths();
void SetTotalDeaths(int count);

/// Counts one failed mission and those who died in it.
void IncMissionsFailed(int fatalities);

/// A profile that is older than this counter starts it from an estimate.
int TotalRescueesRescued();
void SetTotalRescueesRescued(int count);

/// The text of the statistics page.
std::string GetPrintable();

}  // namespace skyhook::Statistics
