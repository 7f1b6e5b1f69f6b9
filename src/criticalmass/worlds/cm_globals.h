#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "criticalmass/levels/cm_level_choice.h"
#include "criticalmass/worlds/cm_world_parameters.h"
#include "engine/base/ref.h"

namespace skyhook {

class CMLevelController;
class CMPayloadController;
class CMPlayerController;

/// What all of Critical Mass shares for the whole run: the worlds, where the player stands in them, and the attempt
/// that is being flown.
namespace CMGlobals {

/// An impact at this speed or above does damage, and this much damage ends the attempt.
inline constexpr float CollisionImpactSeverityLimit = 10;
inline constexpr int MaxStars = 3;
inline constexpr std::string_view s_CMLevelChooserCursor = "CMLevelChooserCursor";

// The worlds.

inline constexpr std::array<CMWorldParameters, 5> WorldParameterTable{{
    {"Altair", "EASY!", 4, 5, 0.5f, 1, 0, 0, 0},
    {"Betelgeuse", "NORMAL", 8, 4.5f, 0.7f, 0.8f, 0.7f, 0.3f, 0},
    {"Capella", "MEDIUM", 12, 4, 1, 0.5f, 0.75f, 0.5f, 0.3f},
    {"Denebola", "HARD", 16, 3.5f, 1.2f, 0.2f, 0.8f, 0.6f, 0.6f},
    {"Eridani", "INSANE!", 20, 3.2f, 1.4f, 0.1f, 0.9f, 1, 1},
}};
inline constexpr int MaxWorlds = static_cast<int>(WorldParameterTable.size());

int ConstrainWorldNo(int world);
inline void WorldCursorGuard(int& world) { world = ConstrainWorldNo(world); }
inline const CMWorldParameters& GetWorldParameters(int world) { return WorldParameterTable.at(world); }
inline std::string_view WorldName(int world) { return GetWorldParameters(world).name; }

// Where the player stands. Both cursors are kept between runs.

/// Always names a world. Every write drops the gathered list of levels.
int WorldCursor();
void SetWorldCursor(int world);

/// The chosen row of the world's list of levels. It may lie outside the list.
int LevelCursor();
void SetLevelCursor(int row);

// The world under the cursor.
inline float WorldGravity() { return GetWorldParameters(WorldCursor()).gravity; }
inline float WorldEngineMargin() { return GetWorldParameters(WorldCursor()).engineMargin; }
inline float WorldPayloadFraction() { return GetWorldParameters(WorldCursor()).payloadMass; }
inline float WorldGoalAttractor() { return GetWorldParameters(WorldCursor()).attractor; }
inline float WorldPlayerFragility() { return GetWorldParameters(WorldCursor()).playerFragility; }
inline float WorldPayloadFragility() { return GetWorldParameters(WorldCursor()).payloadFragility; }
std::string WorldDescription(bool unlocked);

// What comes next.

/// The level to build when the playing scene opens.
inline std::optional<CMLevelChoice> LevelChoice;

bool ThisLevelCompleted();
bool NextLevelAvailable();
bool ConsumedAllLevelsAndWorlds();

/// The label of the results screen's main button.
std::string NextLevelButtonString();

/// Moves on to the next row, or to the first of the next world. After the very last it returns false, and leaves the
/// level cursor one past the list.
bool AdvanceNextLevelIncludingWorldWrap();

/// With the cursor outside the list there is then no choice.
void SetLevelChoiceFromLevelCursor();

// The attempt.

inline Ref<CMLevelController> cmlc;
inline Ref<CMPlayerController> cmpc;

/// The payload that was hit last, and so the one to blow up.
inline Ref<CMPayloadController> explodedPayload;

inline int PlayerShipHitCount = 0;
inline int PayloadHitCount = 0;

// The damage taken since the playing scene last looked, which it does in every frame.
inline float PlayerDamage = 0;
inline float PayloadDamage = 0;

inline bool MissionTimerRunning = false;
inline float MissionTimer = 0;  ///< seconds

bool IsLevelReadyToPlay();
bool IsEntireGameReadyToPlay();

/// Opens an attempt: no hits, no damage, and the clock stopped at 0.
void Initgame();
void UpdateMissionTimers(float seconds);

/// Wipes the progress and puts both cursors back to the start.
void ResetAll();

/// Logs the stars that each world requires.
void ReportDebugInfo();

}  // namespace CMGlobals
}  // namespace skyhook
