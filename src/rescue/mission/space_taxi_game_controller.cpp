/*
 * Advances the mission's clocks each frame and then tests for victory. The landed clock feeds that
 * test, so it runs first; the outcome also tells the goal controller whether to blink its text. A
 * win switches the component off, works out and records the score, and leaves for the completion
 * scene.
 */
#include "rescue/mission/space_taxi_game_controller.h"

#include "engine/base/clock.h"
#include "framework/overlays/sliding_message.h"
#include "framework/scenes/scene_names.h"
#include "framework/settings/settings.h"
#include "framework/settings/statistics.h"
#include "framework/sound/music.h"
#include "frontend/online/app_event_helper.h"
#include "frontend/scores/high_score_local_chart.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/mission/rescuee_overall_goal_controller.h"
#include "rescue/mission/score.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr float kRestAtHomeSeconds = 1;

// One clock at most advances in a frame. Mission time stands still until the first input, and the
// frame with that input only starts the clock, so it adds no time itself.
void RunMissionClock() {
  if (STATE::YouAreDead()) {
    STATE::YouAreDeadTimer += Clock::DeltaTime();
  } else if (STATE::MissionTimerRunning()) {
    STATE::MissionElapsedTime += Clock::DeltaTime();
  } else if (SkyhookUIButtons::AnyInputThisFrame) {
    STATE::SetMissionTimerRunning(true);
  }
}

/// A ship with an unacknowledged fault does not count as landed.
void RunLandedClock() {
  if (STATE::GetWicWarning()) STATE::YouAreLanded = false;
  // Any frame off the ground sets the time back to 0, so a ship that bounces after 0.9 seconds has
  // to rest a full second again.
  STATE::YouAreLandedTime = STATE::YouAreLanded ? STATE::YouAreLandedTime + Clock::DeltaTime() : 0;
}

// Height is not looked at: being landed with x between the two home bounds, both included, is
// enough.
bool IsLandedAtHome() {
  if (!STATE::YouAreLanded || !STATE::goPlayer) return false;
  const float x = STATE::goPlayer->Position().x;
  return x >= STATE::SpaceTaxiHomeLeftX && x <= STATE::SpaceTaxiHomeRightX;
}

void CompleteMission() {
  const int engines = SETTINGS::EngineCount();
  const int rescued = RescueeFactory::StatisticsRescueesAboard;
  MUSIC::StopAll();
  SETTINGS::UnlockAppropriateNextDifficulty();
  // Must come before the lines below, which record and report the final score and time that it
  // sets.
  STATE::CalculateFinalScore();
  STATE::correctHSLC().RecordThisScore(STATE::ScoreFinal, STATE::MissionElapsedTimeFinal, STATE::MissionDescription);
  AppEventHelper::EmployeeRescueMissionCompleted(engines, STATE::ScoreFinal, STATE::MissionElapsedTimeFinal, rescued);
  Statistics::IncSkyhookPlayCount(engines, SETTINGS::SkyhookDifficulty(), rescued);
  STATE::LastHighScoreEarned = STATE::ScoreFinal;
  STATE::LastHighScoreEngineCount = engines;
  STATE::GotoScene(mainmenu::s_SkyhookMissionComplete);
}

}  // namespace

void SpaceTaxiGameController::OnStart() { SlidingMessage::Reset(); }

void SpaceTaxiGameController::OnFrame() {
  RunMissionClock();
  RunLandedClock();
  const bool atHome = IsLandedAtHome();
  const bool won = atHome && STATE::YouAreLandedTime >= kRestAtHomeSeconds && RescueeFactory::EverybodyHasBeenRescued();
  // Also true during the first second at home with everybody aboard; the goal controller checks
  // for that case first, so it does not blink then.
  RescueeOverallGoalController::BlinkEmployeeCount = atHome && !won;
  if (!won) return;
  // Keeps the mission from being completed again in a later frame.
  SetEnabled(false);
  CompleteMission();
}

}  // namespace skyhook
