#include "rescue/mission/rescuee_overall_goal_controller.h"

#include <cmath>

#include "engine/base/clock.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "frontend/panels/text_plate.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/radar/radar_system.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr int kTextSize = 12;
constexpr float kPulseRadiansPerSecond = 5;
constexpr float kShownTimeSteps = 10;  ///< per second: the clock shows tenths

/// Both black and white stand out on it.
constexpr Color kUrgentPlate = Color::FromHex(0xE8741A);

Rect TimeRect() { return MR::SRR(0.74f, 0.01f, 0.25f, 0.08f); }

Rect GoalRect() { return MR::SR(0.375f, 0.01f, 0.25f, 0.08f); }

/// On a plate, because sky, rock and grass all pass behind it.
void DrawText(const Rect& rect, std::string_view text, Color color, Color plate = kPlainPlate) {
  const GuiStyle& style = OurStyles::LABELCJ(kTextSize);
  DrawWidePlate(rect, text, style, plate);
  Gui::SetTint(color);
  Gui::Label(rect, text, style);
}

}  // namespace

void RescueeOverallGoalController::OnFrame() {
  RescueeFactory::Recount();
  RadarSystem::Instance().keepClear = {TimeRect(), GoalRect()};
}

void RescueeOverallGoalController::OnGui() {
  // Rounded as it is shown, so that its text is made anew only when the tenths change.
  const float shownTime = std::round(STATE::MissionElapsedTime * kShownTimeSteps) / kShownTimeSteps;
  DrawText(TimeRect(), timeText_.Of(shownTime), kCyan);
  if (!STATE::YouAreDead()) DrawGoal();
}

void RescueeOverallGoalController::DrawGoal() {
  using namespace RescueeFactory;
  const Rect rect = GoalRect();
  if (EverybodyHasBeenRescued()) {
    if (Repeat(Clock::Time(), 1) >= 0.5f) {
      DrawText(rect, "RETURN\nTO BASE", kYellow);
    } else if (!homeBlip_) {
      homeBlip_ = RadarSystem::AddBlip(HomeBasePosition, kYellow);
    }
  } else if (BlinkEmployeeCount) {
    DrawText(rect, "Go Rescue\nEmployees!!", UIEffects::PulseBlackToWhite(kPulseRadiansPerSecond), kUrgentPlate);
  } else {
    DrawText(rect, employeesText_.Of(StatisticsRescueesAboard, StatisticsRescueesNeedingRescue), kWhite);
  }
}

}  // namespace skyhook
