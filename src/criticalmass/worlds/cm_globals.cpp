/*
 * Keeps the player's place in the game and the state of the current attempt. The world and level
 * cursors live in stored settings and are read afresh on each call, while the hit counts, damage
 * and timer are plain globals that Initgame resets. Advancing moves the cursors first and then
 * derives the level choice from them.
 */
#include "criticalmass/worlds/cm_globals.h"

#include <algorithm>

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/progress/cm_progress_tracker.h"
#include "cubby/cbm.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/preferences/preferences.h"

namespace skyhook::CMGlobals {
namespace {

// Also true for a cursor past the end and for an empty list, where 0 is compared with -1.
bool OnLastRow() { return LevelCursor() >= CMLevelChoice::LevelCount() - 1; }
bool OnLastWorld() { return WorldCursor() == MaxWorlds - 1; }

}  // namespace

int ConstrainWorldNo(int world) { return std::clamp(world, 0, MaxWorlds - 1); }

// Constrained on reading too, so an out-of-range stored number still gives a valid index into the
// world table.
int WorldCursor() { return ConstrainWorldNo(CBM::CM::LevelWorldCursor().iValue()); }

void SetWorldCursor(int world) {
  WorldCursorGuard(world);
  CBM::CM::LevelWorldCursor().SetiValue(world);
  // Comes after the store, so whoever gathers the levels again finds the new world.
  CMLevelChoice::NotifyWorldChanged();
}

int LevelCursor() { return Preferences::GetInt(s_CMLevelChooserCursor, 0); }

void SetLevelCursor(int row) { Preferences::SetInt(s_CMLevelChooserCursor, row); }

std::string WorldDescription(bool unlocked) {
  const CMWorldParameters& world = GetWorldParameters(WorldCursor());
  return unlocked ? fmt::format("{}\n\n{}\n\n", world.name, world.difficulty) : fmt::format("{}\n\n???   ", world.name);
}

bool ThisLevelCompleted() { return LevelCursor() >= 0 && CMProgressTracker::IsLevelCompleted(LevelCursor()); }

bool NextLevelAvailable() { return !OnLastRow() && ThisLevelCompleted(); }

bool ConsumedAllLevelsAndWorlds() { return OnLastRow() && OnLastWorld(); }

// The order matters: an unfinished level offers a retry even on the last row, and stars are
// considered only when a finished last row has another world after it.
std::string NextLevelButtonString() {
  if (!ThisLevelCompleted()) return "RETRY";
  if (NextLevelAvailable()) return "NEXT\nLEVEL";
  if (ConsumedAllLevelsAndWorlds()) return "ALL\nDONE!";
  return CMProgressTracker::CheckEnoughStarsToUnlockNextWorld(WorldCursor()) ? "NEXT\nWORLD!" : "NEED\nMORE\nSTARS";
}

bool AdvanceNextLevelIncludingWorldWrap() {
  // Taken before the cursor moves. With 10 rows, going from row 8 to 9 would otherwise look like
  // leaving the world, and row 9 would be skipped.
  const bool leavesWorld = OnLastRow();
  // The cap comes before the step, so with 10 rows both 9 and a stray 12 become 10, never more.
  SetLevelCursor(std::min(LevelCursor(), CMLevelChoice::LevelCount() - 1) + 1);
  if (leavesWorld) {
    if (OnLastWorld()) return false;
    SetLevelCursor(0);
    SetWorldCursor(WorldCursor() + 1);
  }
  SetLevelChoiceFromLevelCursor();
  return true;
}

void SetLevelChoiceFromLevelCursor() {
  const CMLevelChoice* row = CMLevelChoice::GetLevel(LevelCursor());
  // The row is copied, so the choice does not depend on the list, which a change of world drops.
  LevelChoice = row ? std::optional(*row) : std::nullopt;
}

bool IsLevelReadyToPlay() { return cmlc && cmlc->IsReady(); }

bool IsEntireGameReadyToPlay() { return IsLevelReadyToPlay() && cmpc; }

void Initgame() {
  PlayerShipHitCount = 0;
  PayloadHitCount = 0;
  PlayerDamage = 0;
  PayloadDamage = 0;
  MissionTimer = 0;
  MissionTimerRunning = false;
}

void UpdateMissionTimers(float seconds) {
  if (MissionTimerRunning) MissionTimer += seconds;
}

void ResetAll() {
  CMProgressTracker::ResetAll();
  SetWorldCursor(0);
  SetLevelCursor(0);
}

void ReportDebugInfo() {
  std::string report = "CMGlobals.ReportDebugInfo:\n";
  for (int world = 0; world < MaxWorlds; ++world) {
    report += Format("World {0} requires {1} stars\n", world, CMProgressTracker::GetStarsRequiredForEachWorld(world));
  }
  Log::Write(Log::Level::Info, report);
}

}  // namespace skyhook::CMGlobals
