#pragma once

namespace skyhook {

/// What things are worth, in points.
namespace ScoreAdvanceTable {

inline constexpr int COMBAT_FOR_COMPLETION = 1000;
inline constexpr int SCORE_SKYHOOK_PENALTY_PER_IMPACT = 1000;
inline constexpr int SCORE_SKYHOOK_POGO_BRAKE_OFF_BONUS_DOUBLE_ENGINE = 2500;
inline constexpr int SCORE_SKYHOOK_POGO_BRAKE_OFF_BONUS_SINGLE_ENGINE = 5000;
inline constexpr int SCORE_SKYHOOK_CAMERA_ANCHOR_OFF_BONUS = 25000;

// For the chosen engine count and difficulty. The base points are divided by the mission's seconds.
int SCORE_SKYHOOK_BASE_POINTS();
int SCORE_SKYHOOK_POGO_BRAKE_OFF_BONUS();

}  // namespace ScoreAdvanceTable

namespace STATE {

/// Freezes the mission's time and works out `ScoreFinal` and its parts. A mission of ten seconds or less scores
/// nothing.
void CalculateFinalScore();

}  // namespace STATE
}  // namespace skyhook
