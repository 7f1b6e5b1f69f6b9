/*
 * Turns the state of a finished mission into points. Engine count and difficulty pick a base,
 * which is divided by the mission's seconds; bonuses for flying without aids are added and impacts
 * subtracted. SpaceTaxiGameController runs this before it records the score.
 */
#include "rescue/mission/score.h"

#include <algorithm>
#include <array>

#include "framework/settings/settings.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

// By difficulty.
constexpr std::array<int, kDifficultyCount> kSingleEngineBasePoints{1'000'000, 3'000'000, 5'000'000, 9'000'000};
constexpr std::array<int, kDifficultyCount> kDoubleEngineBasePoints{400'000, 2'000'000, 4'000'000, 7'000'000};

constexpr float kTooQuickSeconds = 10;

}  // namespace

int ScoreAdvanceTable::SCORE_SKYHOOK_BASE_POINTS() {
  const auto& points = SETTINGS::EngineCount() == 2 ? kDoubleEngineBasePoints : kSingleEngineBasePoints;
  return points[STATE::DifficultyIndex()];
}

int ScoreAdvanceTable::SCORE_SKYHOOK_POGO_BRAKE_OFF_BONUS() {
  return SETTINGS::EngineCount() == 1 ? SCORE_SKYHOOK_POGO_BRAKE_OFF_BONUS_SINGLE_ENGINE
                                      : SCORE_SKYHOOK_POGO_BRAKE_OFF_BONUS_DOUBLE_ENGINE;
}

void STATE::CalculateFinalScore() {
  using namespace ScoreAdvanceTable;
  MissionElapsedTimeFinal = MissionElapsedTime;
  // Also keeps a time of zero away from the division below.
  if (MissionElapsedTimeFinal <= kTooQuickSeconds) return;

  ScoreBasePoints = static_cast<int>(static_cast<float>(SCORE_SKYHOOK_BASE_POINTS()) / MissionElapsedTimeFinal);
  ScoreImpactPenalty = ImpactCounter * SCORE_SKYHOOK_PENALTY_PER_IMPACT;
  PogoBrakeOffBonus = SETTINGS::PogoBrakeEnabled() ? 0 : SCORE_SKYHOOK_POGO_BRAKE_OFF_BONUS();
  CameraAnchorOffBonus = SETTINGS::EnableCameraAnchor() ? 0 : SCORE_SKYHOOK_CAMERA_ANCHOR_OFF_BONUS;
  // With one engine, difficulty index 0, 100 seconds, three impacts, the brake on and the anchor
  // off: 10,000 + 25,000 + 0 - 3,000 = 32,000.
  ScoreFinal = std::max(ScoreBasePoints + CameraAnchorOffBonus + PogoBrakeOffBonus - ScoreImpactPenalty, 0);
}

}  // namespace skyhook
