#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/scene/scene_object.h"
#include "framework/scenes/state.h"

namespace skyhook {

class AudioVoiceSchedule;
class CamControllerGeneric;
class HighScoreLocalChart;
class Light;
class WarningIndicatorController;

/// The layout of the controls that a ship is flown with.
enum class SkyhookControlType { NO_CONTROLS, BOTTOM_SLIDER, DUAL_BUTTONS, ASTEROIDS };
ENUM_NAMES(SkyhookControlType, NO_CONTROLS, BOTTOM_SLIDER, DUAL_BUTTONS, ASTEROIDS)

/// With either weapon scheme the controls offer the fire buttons.
enum class CombatControlType { NO_COMBAT, BOMBS, BULLETS };
ENUM_NAMES(CombatControlType, NO_COMBAT, BOMBS, BULLETS)

/// The flight that is under way, in the rescue mode or in Combat. All of it outlives the scene, though the references
/// then test false.
namespace STATE {

// The objects of the flight scene.

/// The player's ship; empty from the moment that it explodes.
inline Ref<SceneObject> goPlayer;
inline Ref<SceneObject> goLevel;
inline Ref<CamControllerGeneric> ccg;
inline Ref<WarningIndicatorController> wic;
inline Ref<AudioVoiceSchedule> AVS;
inline Ref<Light> EngineLight;

inline constexpr float MasterVoiceVolume = 0.4f;

inline bool IsCombatMode = false;
inline SkyhookControlType skyhookControlType = SkyhookControlType::NO_CONTROLS;
inline CombatControlType combatControlType = CombatControlType::NO_COMBAT;

// Building the scene. A flight scene calls these in this order.

void LoadAVS();
void InitGame(bool combatMode);

/// Clears the clock, the score and the ship's condition, and writes `MissionDescription`.
void ResetMissionTimer();
void SetupSkyhookLighting();

/// Makes the ship that the settings name. Its controller makes the on-screen controls when it starts.
void SetupSkyhookPlayerShip();

/// Puts the ship on the first child of the level's object "Starts".
void RandomizePlayerStartLocation();

/// Hangs the main camera from a rig that follows the ship.
void SetupSkyhookCamera();
void WarningInitWave();

/// A shadow of radius `orthoSize` under `parent`; 0 stands for the usual one.
void AddBlobShadow(SceneObject& parent, Vec3 offset, float orthoSize);

// The generated valley.

inline int numLandingSites = 0;
inline int landingSiteWidth = 0;  ///< in blocks
inline int homeBaseLSNO = 0;      ///< which landing site is home
inline float SpaceTaxiHomeLeftX = 0;
inline float SpaceTaxiHomeRightX = 0;

// Gravity.

inline constexpr std::array<float, kDifficultyCount> SkyhookGravityPowerTable{4, 8, 16, 32};

/// The chosen difficulty as a place in a table. A stored value that is none counts as the nearest that is.
int DifficultyIndex();

/// The difficulty's multiplier of gravity and of thrust. Asking for it sets the world's gravity.
float GravitationalPower();
std::string GravitationalString();

/// Lightens a new ship where gravity is so weak that it would be sluggish.
void AdjustRigidBodiesForLowGravity(SceneObject& ship);
void RecursivelyAdjustRigidbodyWeights(SceneObject& root, float weightFactor);

// The clock, in seconds.

inline float MissionElapsedTime = 0;
inline float MissionElapsedTimeFinal = 0;

bool MissionTimerRunning();

/// Without a ship the clock stays stopped.
void SetMissionTimerRunning(bool running);

// The score.

inline std::string MissionDescription;
inline int ScoreBasePoints = 0;
inline int ImpactCounter = 0;
inline int ScoreImpactPenalty = 0;
inline int PogoBrakeOffBonus = 0;
inline int CameraAnchorOffBonus = 0;
inline int ScoreFinal = 0;
inline int LastHighScoreEarned = 0;
inline int LastHighScoreEngineCount = 0;

/// Adds to `ScoreBasePoints`, and shows the total in Combat's score cell.
void AddBaseScore(int points);

// The local charts by engine count, and the one for the count that is chosen now.
HighScoreLocalChart& hslc1();
HighScoreLocalChart& hslc2();
HighScoreLocalChart& hslc3();
HighScoreLocalChart& correctHSLC();

// Landing.

/// Whether the ship has rested upright on something landable since the last input.
inline bool YouAreLanded = false;
inline float YouAreLandedTime = 0;

/// For the landing gear, in every step in which it touches the landable `other`.
void LandingGearTouched(SceneObject& other);

// Faults and death.

/// How long faults have shown in this mission, all told.
inline float WarningTimerTime = 0;

/// Whether a fault waits to be acknowledged.
bool GetWicWarning();

/// Raises a fault. Only the player clears one, so the argument makes no difference.
void SetWicWarning(bool onoff);

inline float YouAreDeadTimer = 0;
inline Vec3 PlayerFinalPosition = kZero;
inline Quat PlayerFinalRotation = kNoRotation;

bool YouAreDead();

/// Restarts `YouAreDeadTimer` too.
void SetYouAreDead(bool dead);

/// Blows the ship up and fails the mission, once. `details` names the cause.
void YouExplode(std::string_view details);

// Only the values below `MAXIMUM` have names.
std::string_view leveltype_name(LEVELTYPE type);
std::string_view shiptype_name(SHIPTYPE type);

}  // namespace STATE
}  // namespace skyhook
