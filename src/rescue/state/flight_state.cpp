/*
 * Holds the rules for changing the flight's shared state. The clock and the death flag are private
 * to this file, because setting them does more than store a value: the clock needs a ship, and the
 * flag restarts a timer. Gravity, the charts and the mission's description are worked out from the
 * settings when they are asked for. `ResetMissionTimer` brings the clock, score, landing and death
 * state back to the start of a mission.
 */
#include "rescue/state/flight_state.h"

#include <algorithm>

#include "cubby/cbm.h"
#include "engine/base/format.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/settings/settings.h"
#include "frontend/scores/high_score_local_chart.h"
#include "rescue/damage/warning_indicator_controller.h"
#include "rescue/landing/landed_upon_sensor.h"

namespace skyhook::STATE {
namespace {

constexpr float kGravityPerPower = 0.1f;

/// Outside Combat, a ship that leans this many degrees has not landed.
constexpr float kLandingRollLimit = 10;

constexpr std::array<std::string_view, 4> kLevelTypeNames{"Predefined (Free Roam)", "Generated Space Taxi",
                                                          "Generated Race In Loop", "Generated Race To Goal"};
constexpr std::array<std::string_view, 4> kShipTypeNames{"Single-Engine Gimballed", "Twin-Fixed-Engine, Free-Rotatable",
                                                         "Twin-Fixed-Engine, Rotation-Locked", "Asteroids"};
// A new level or ship type stops the build here until the table above has a name for it.
static_assert(kLevelTypeNames.size() == static_cast<size_t>(LEVELTYPE::MAXIMUM));
static_assert(kShipTypeNames.size() == static_cast<size_t>(SHIPTYPE::MAXIMUM));

bool missionTimerRunning = false;
bool youAreDead = false;

// Each engine count has one chart, built at its first use and kept until the program ends.
// `Chart<2>` is named "emprescue2".
template <int kEngines>
HighScoreLocalChart& Chart() {
  static HighScoreLocalChart chart(Format("emprescue{0}", kEngines), kEngines);
  return chart;
}

}  // namespace

void InitGame(bool combatMode) { IsCombatMode = combatMode; }

void ResetMissionTimer() {
  SetMissionTimerRunning(false);
  MissionElapsedTime = MissionElapsedTimeFinal = WarningTimerTime = 0;
  ScoreBasePoints = ImpactCounter = ScoreImpactPenalty = PogoBrakeOffBonus = CameraAnchorOffBonus = ScoreFinal = 0;
  LastHighScoreEarned = LastHighScoreEngineCount = 0;
  UnlockMessage.clear();
  YouAreLanded = false;
  YouAreLandedTime = 0;
  SetYouAreDead(false);
  // Drops the old warning controller, so faults from the last mission no longer show.
  wic = nullptr;
  MissionDescription = Format("Employee Rescue\n{0}\n{1} difficulty",
                              SETTINGS::EngineDescription(SETTINGS::EngineCount()), SETTINGS::SkyhookDifficulty());
}

int DifficultyIndex() { return std::clamp(static_cast<int>(SETTINGS::SkyhookDifficulty()), 0, kDifficultyCount - 1); }

// A power of 8 sets a downward gravity of 0.1 * 8 = 0.8. `GravitationalString` and
// `AdjustRigidBodiesForLowGravity` come through here, so they set it too.
float GravitationalPower() {
  const float power = SkyhookGravityPowerTable[DifficultyIndex()];
  Physics::SetGravity(kDown * (kGravityPerPower * power));
  return power;
}

std::string GravitationalString() { return Format("Gravity:\n{0}x", GravitationalPower()); }

void AdjustRigidBodiesForLowGravity(SceneObject& ship) {
  const float power = GravitationalPower();
  // The table's power of 4 gives a factor of 0.6, while 8 and above leave the masses as they are.
  if (power < 8) RecursivelyAdjustRigidbodyWeights(ship, power < 4 ? 0.3f : 0.6f);
}

// Scales the present masses, so repeated calls add up: with 0.6, a mass of 10 becomes 6 and then
// 3.6. Inactive children are included.
void RecursivelyAdjustRigidbodyWeights(SceneObject& root, float weightFactor) {
  for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>(Search::IncludeInactive)) {
    body->SetMass(body->Mass() * weightFactor);
  }
}

bool MissionTimerRunning() { return missionTimerRunning; }
void SetMissionTimerRunning(bool running) { missionTimerRunning = running && goPlayer; }

void AddBaseScore(int points) {
  ScoreBasePoints += points;
  CBM::Combat::SimpleScoreOutput().SetiValue(ScoreBasePoints);
}

HighScoreLocalChart& hslc1() { return Chart<1>(); }
HighScoreLocalChart& hslc2() { return Chart<2>(); }
HighScoreLocalChart& hslc3() { return Chart<3>(); }

HighScoreLocalChart& correctHSLC() {
  const int engines = SETTINGS::EngineCount();
  // Any count other than 2 or 3 goes to the single-engine chart.
  return engines == 3 ? hslc3() : engines == 2 ? hslc2() : hslc1();
}

void LandingGearTouched(SceneObject& other) {
  if (!goPlayer) return;
  // Decided afresh at each touch, so a ship that tips over to 10 degrees or more loses its landed
  // state. In Combat every touch counts as a landing.
  YouAreLanded = IsCombatMode || AbsAngle(goPlayer->EulerAngles().z) < kLandingRollLimit;
  if (!YouAreLanded) return;
  if (auto* pad = other.GetComponent<LandedUponSensor>()) pad->NotifyLandedUpon(*goPlayer);
}

bool GetWicWarning() { return wic && wic->GetWarning(); }

void SetWicWarning(bool /*onoff*/) {
  if (wic) wic->SetWarning(true);
}

bool YouAreDead() { return youAreDead; }

void SetYouAreDead(bool dead) {
  YouAreDeadTimer = 0;
  youAreDead = dead;
}

// `at` throws for a value outside the table, and a negative one becomes a huge index, so it throws
// as well.
std::string_view leveltype_name(LEVELTYPE type) { return kLevelTypeNames.at(static_cast<size_t>(type)); }
std::string_view shiptype_name(SHIPTYPE type) { return kShipTypeNames.at(static_cast<size_t>(type)); }

}  // namespace skyhook::STATE
