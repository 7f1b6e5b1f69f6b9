/*
 * Holds one map of scores in memory, filled from the preferences when LevelScores is first called.
 * Changes to the map stay in memory until Save writes all of it as one text. The star counts are
 * summed afresh at each call, while the numbers required are computed once.
 */
#include "criticalmass/progress/cm_progress_tracker.h"

#include "criticalmass/worlds/cm_globals.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/preferences/preferences.h"
#include "framework/json/json.h"

namespace skyhook::CMProgressTracker {
namespace {

using StarsByWorld = std::array<int, CMGlobals::MaxWorlds>;

std::optional<Scores> heldScores;

Scores Load() {
  const std::string stored = Preferences::GetString(s_CMProgressTrackerData, "{}");
  if (std::optional<Scores> scores = JSON::DeserializeFromJson<Scores>(stored)) return std::move(*scores);

  // The unreadable text is set aside before the empty scores are returned, because the next Save
  // overwrites the main key.
  const std::string refuge = Format("{0}-damaged", s_CMProgressTrackerData);
  Preferences::SetString(refuge, stored);
  Log::Warning("The progress in Critical Mass cannot be read. It is kept under \"{}\".", refuge);
  return {};
}

// The total runs on as a float and is cut to a whole number only for the table, so fractions carry
// over: two worlds of 15 stars at a starFraction of 0.5 require 7 and then 15, not 14. LevelCount
// takes no world, so the cursor visits each one and is put back at the end.
StarsByWorld ComputeStarsRequiredTable() {
  StarsByWorld table{};
  const int cursor = CMGlobals::WorldCursor();
  float required = 0;
  for (int world = 0; world < CMGlobals::MaxWorlds; ++world) {
    CMGlobals::SetWorldCursor(world);
    const int levels = CMLevelChoice::LevelCount();
    const int stars = levels * CMGlobals::MaxStars;
    required += CMGlobals::GetWorldParameters(world).starFraction * static_cast<float>(stars);
    table[world] = static_cast<int>(required);
    Log::Info("GetStars:{}: {} levels * {} stars/level = {} stars --> {} stars required.", world, levels,
              CMGlobals::MaxStars, stars, table[world]);
  }
  CMGlobals::SetWorldCursor(cursor);
  return table;
}

}  // namespace

Scores& LevelScores() {
  if (!heldScores) heldScores = Load();
  return *heldScores;
}

void Save() {
  const std::string text = JSON::SerializeToJson(LevelScores());
  if (text.empty()) return Log::Error("The progress in Critical Mass cannot be written; what was stored stays.");
  Preferences::SetString(s_CMProgressTrackerData, text);
}

void ResetAll() {
  // An empty map is put in place without loading, so that Save has nothing old to write.
  heldScores.emplace();
  Save();
}

std::string PrefsKey(const CMLevelChoice& level, int world) {
  return Format("{0}-{1}", level.levelType, level.ModeID(world));
}

bool IsLevelCompleted(int row) {
  const CMLevelChoice* level = CMLevelChoice::GetLevel(row < 0 ? CMGlobals::LevelCursor() : row);
  // A row without a level counts as not completed.
  return level && level->score().Completed;
}

int CountWorldStars(int world) {
  int stars = 0;
  for (const CMLevelChoice& level : CMLevelChoice::LevelsOfWorld(world)) stars += level.score(world).GetStarCount();
  return stars;
}

int CountAllStars() {
  int stars = 0;
  for (int world = 0; world < CMGlobals::MaxWorlds; ++world) stars += CountWorldStars(world);
  return stars;
}

int GetStarsRequiredForEachWorld(int world) {
  static const StarsByWorld StarsRequiredTable = ComputeStarsRequiredTable();
  return StarsRequiredTable[CMGlobals::ConstrainWorldNo(world)];
}

bool CheckEnoughStarsToUnlockNextWorld(int world) { return CountAllStars() >= GetStarsRequiredForEachWorld(world); }

std::string StarsProgressForThisWorld(int world) {
  return Format("{0} of {1}", CountAllStars(), GetStarsRequiredForEachWorld(world));
}

}  // namespace skyhook::CMProgressTracker
