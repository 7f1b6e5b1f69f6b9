/*
 * Keeps the player's place in the level list and moves the game between the mode's scenes.
 * StartPlayingCurrentLevel constrains the cursor, hands the level to combat_playing and goes to
 * the init scene. CombatLevelHasBeenCompleted closes the round: it scores, unlocks, reports and
 * shows the result. The level list is not cached: LevelCount and GetLevelName each load and sort
 * it again, so an index holds only while the set of levels stays the same.
 */
#include "combat/state/combat.h"

#include <algorithm>

#include "combat/scenes/combat_newgame.h"
#include "combat/scenes/combat_playing.h"
#include "cubby/cbm.h"
#include "engine/base/format.h"
#include "framework/overlays/overlay_error_message.h"
#include "framework/settings/settings.h"
#include "framework/settings/statistics.h"
#include "framework/settings/stored.h"
#include "frontend/scores/global_high_score_table.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr Stored kCursor{COMBAT::s_CombatLevelCursor, 0};

constexpr int kCompletionPoints = 1000;
constexpr int kUnlimitedAmmo = -1;

// Speeds are in units a second.
constexpr float kBombDamage = 10;
constexpr float kBombSpeed = 10;
constexpr float kBulletDamage = 2;
constexpr float kBulletSpeed = 20;

// Replaying an earlier level changes nothing. With level 3 unlocked, finishing level 1 returns at
// once, while finishing level 3 unlocks 4 and asks the chooser to move its cursor on.
void UnlockLevelAfter(int level) {
  if (level < COMBAT::UnlockedLevel()) return;
  CBM::Combat::IncrementCursor().SetbValue(true);
  CBM::Combat::UnlockedLevel().SetiValue(level + 1);
}

void ReportScoreOf(int level) {
  const int wave = 0;
  GlobalHighScoreTable::ReportScore({COMBAT::GetLevelName(level), STATE::ScoreBasePoints, STATE::MissionElapsedTime,
                                     wave, Format("id:{0}", CBM::CurrentLevelIdentifier().Value())});
}

}  // namespace

namespace COMBAT {

int CombatLevelCursor() { return kCursor.Get(); }
void SetCombatLevelCursor(int cursor) { kCursor.Set(cursor); }

void MoveLevelCursor(int steps) {
  // Added in 64 bits, so that a large stored cursor cannot overflow. The upper limit is
  // LevelCount() itself, one past the last index, so the result has to be constrained before it
  // picks a level.
  const int64_t moved = int64_t{CombatLevelCursor()} + steps;
  SetCombatLevelCursor(static_cast<int>(std::clamp<int64_t>(moved, 0, LevelCount())));
}

void ConstrainLevelCursor() {
  // The smallest limit wins: a cursor of 7 with 5 levels and level 2 unlocked becomes 2. With no
  // levels the middle limit is -1 and the result is raised to 0, so a cursor of 0 does not prove
  // that a level exists.
  SetCombatLevelCursor(std::max(0, std::min({CombatLevelCursor(), LevelCount() - 1, UnlockedLevel()})));
}

int UnlockedLevel() { return std::max(0, CBM::Combat::UnlockedLevel().iValue()); }

CombatSceneInformationBlob::List LoadableLevels() { return CombatSceneInformationBlob::LoadableLevels(); }
int LevelCount() { return static_cast<int>(LoadableLevels().size()); }

std::string GetLevelName(int level) {
  const CombatSceneInformationBlob::List levels = LoadableLevels();
  return level >= 0 && level < std::ssize(levels) ? levels[level]->DisplayName : "<invalid>";
}

bool AnyMoreLevels() { return CombatLevelCursor() < LevelCount() - 1; }
const char* NextLevelButtonString() { return AnyMoreLevels() ? "NEXT" : "RETRY"; }

void SetupGlobalValues() {
  CBM::MissionDescription().SetValue("CombatMode");
  CBM::Combat::PlayerFuelEnabled().SetbValue(true);
  CBM::Combat::PlayerFuelAmount().SetfValue(CBM::Combat::PlayerFuelFull().fValue());
  CBM::Combat::PlayerBombAmmoCount().SetiValue(kUnlimitedAmmo);
  CBM::Combat::PlayerBombDamageDealt().SetfValue(kBombDamage);
  CBM::Combat::PlayerBombVelocity().SetfValue(kBombSpeed);
  CBM::Combat::PlayerBulletAmmoCount().SetiValue(kUnlimitedAmmo);
  CBM::Combat::PlayerBulletDamageDealt().SetfValue(kBulletDamage);
  CBM::Combat::PlayerBulletVelocity().SetfValue(kBulletSpeed);
  SETTINGS::SetPogoBrakeEnabled(false);
  SETTINGS::SetEnableCameraAnchor(true);
}

void StartPlayingCurrentLevel() {
  // With an empty list the cursor would still be constrained to 0, and the lookup below would read
  // past the end.
  if (LevelCount() == 0) {
    OverlayErrorMessage::Attach("There are no combat levels.");
    return;
  }
  ConstrainLevelCursor();
  combat_playing::SetLevelToLoad(LoadableLevels()[CombatLevelCursor()]);
  STATE::GotoScene(combat_newgame::s_CombatModeInitwave);
}

// On the last of 5 levels the cursor goes from 4 to 5, and StartPlayingCurrentLevel brings it back
// to 4, so that level is played again.
void DoGotoNextLevel() {
  MoveLevelCursor(1);
  StartPlayingCurrentLevel();
}

void CombatLevelHasBeenCompleted() {
  Statistics::IncCombatModeTotalPlayCount();
  // Added before ReportScoreOf reads the base points, so that the reported score includes them.
  STATE::AddBaseScore(kCompletionPoints);
  UnlockLevelAfter(CombatLevelCursor());
  ReportScoreOf(CombatLevelCursor());
  STATE::GotoScene(combat_newgame::s_CombatComplete);
}

}  // namespace COMBAT

}  // namespace skyhook
