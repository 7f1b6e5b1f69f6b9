/*
 * Counts plays, failures, deaths and rescues in the preferences through one small type that limits
 * what is read. Rescue missions have a counter for each pair of engine count and difficulty, under
 * a key built on demand, while the other modes have one fixed key each. Totals over modes are
 * summed from these counters at each call and not stored. The number of people rescued is the
 * exception: it has its own key, and the first read fills that in from the rescue missions if it
 * is missing.
 */
#include "framework/settings/statistics.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/preferences/preferences.h"

namespace skyhook::Statistics {
namespace {

/// Whatever is stored, a counter reads within a range in which no sum of counters overflows.
struct Counter {
  // An int has room for the sum of 214 counters at this limit.
  static constexpr int kMost = 10'000'000;

  // A view that does not own its text. A key built at run time must outlive the counter, which is
  // why such counters are used only within the expression that builds the key.
  std::string_view key;

  int Get() const { return std::clamp(Preferences::GetInt(key), 0, kMost); }
  // Stores the number as given; the limits apply when it is read.
  void Set(int count) const { Preferences::SetInt(key, count); }
};

constexpr Counter kCriticalMassPlays{"CriticalMassTotalPlayCountKey"};
constexpr Counter kCombatPlays{"CombatModeTotalPlayCountKey"};
constexpr Counter kLander2DPlays{"Lander2DModeTotalPlayCountKey"};
constexpr Counter kMissionsCompleted{"MissionsCompleted"};
constexpr Counter kMissionsFailed{"MissionsFailed"};
constexpr Counter kDeaths{"TotalDeaths"};
constexpr Counter kRescued{"TotalRescueesRescued"};

constexpr int kEstimatedRescueesPerMission = 12;

std::string PlayCountKey(int engines, SkyhookDifficultyType difficulty) {
  return Format("PlayCount-{0}-{1}", engines, difficulty);
}

// Starts from the limited value, so a negative stored count restarts from 0, and a full counter
// stores slightly more than the limit but still reads 10,000,000.
void Add(const Counter& counter, int amount) { counter.Set(counter.Get() + amount); }

void CountPlay(const Counter& plays) {
  Add(plays, 1);
  Add(kMissionsCompleted, 1);
}

}  // namespace

int GetSkyhookPlayCount(int engines, SkyhookDifficultyType difficulty) {
  return Counter{PlayCountKey(engines, difficulty)}.Get();
}

void SetSkyhookPlayCount(int engines, SkyhookDifficultyType difficulty, int count) {
  Counter{PlayCountKey(engines, difficulty)}.Set(count);
}

// Example for a profile with 5 missions and no rescue total: the estimate is 5 * 12 = 60, and 4
// rescued make it 64. Counting the mission first would give 6 * 12 + 4 = 76.
void IncSkyhookPlayCount(int engines, SkyhookDifficultyType difficulty, int rescueesRescued) {
  // The total comes first: its estimate must not take in this mission as well.
  SetTotalRescueesRescued(TotalRescueesRescued() + rescueesRescued);
  CountPlay({PlayCountKey(engines, difficulty)});
}

// Relies on the difficulties having the values from 0 up to kDifficultyCount - 1. Counts stored
// under an engine number other than 1 or 2 are not included.
int GetSkyhookPlayCountAll() {
  int sum = 0;
  for (const int engines : {1, 2}) {
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
      sum += GetSkyhookPlayCount(engines, static_cast<SkyhookDifficultyType>(difficulty));
    }
  }
  return sum;
}

int GetCriticalMassTotalPlayCount() { return kCriticalMassPlays.Get(); }
void SetCriticalMassTotalPlayCount(int count) { kCriticalMassPlays.Set(count); }
void IncCriticalMassTotalPlayCount() { CountPlay(kCriticalMassPlays); }

int GetCombatModeTotalPlayCount() { return kCombatPlays.Get(); }
void SetCombatModeTotalPlayCount(int count) { kCombatPlays.Set(count); }
void IncCombatModeTotalPlayCount() { CountPlay(kCombatPlays); }

int GetLander2DModeTotalPlayCount() { return kLander2DPlays.Get(); }
void SetLander2DModeTotalPlayCount(int count) { kLander2DPlays.Set(count); }
void IncLander2DModeTotalPlayCount() { CountPlay(kLander2DPlays); }

int GetTotalPlayCountAllModes() {
  return GetSkyhookPlayCountAll() + kCriticalMassPlays.Get() + kCombatPlays.Get() + kLander2DPlays.Get();
}

int MissionsCompleted() { return kMissionsCompleted.Get(); }
void SetMissionsCompleted(int count) { kMissionsCompleted.Set(count); }
int MissionsFailed() { return kMissionsFailed.Get(); }
void SetMissionsFailed(int count) { kMissionsFailed.Set(count); }
int TotalDeaths() { return kDeaths.Get(); }
void SetTotalDeaths(int count) { kDeaths.Set(count); }

void IncMissionsFailed(int fatalities) {
  Add(kMissionsFailed, 1);
  Add(kDeaths, fatalities);
}

// This getter may write. It tests for the key and not for 0, so a stored 0 is kept as a real count
// and the estimate is made only while the key is missing.
int TotalRescueesRescued() {
  if (!Preferences::HasKey(kRescued.key)) kRescued.Set(GetTotalSkyhookPlayCounts() * kEstimatedRescueesPerMission);
  return kRescued.Get();
}

void SetTotalRescueesRescued(int count) { kRescued.Set(count); }

std::string GetPrintable() {
  return Format(
      "Skyhook plays: {0}\n\nCritical Mass plays: {1}\n\nCombat Mode plays: {2}\n\nLander2D Mode plays: {3}\n\n",
      GetSkyhookPlayCountAll(), kCriticalMassPlays.Get(), kCombatPlays.Get(), kLander2DPlays.Get());
}

}  // namespace skyhook::Statistics
