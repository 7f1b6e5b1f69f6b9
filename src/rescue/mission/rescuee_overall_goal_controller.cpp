#include "rescue/mission/rescuee_overall_goal_controller.h"

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/radar/radar_system.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr int kTextSize = 12;
constexpr float kPulseRadiansPerSecond = 5;

constexpr Color kPlainPlate = Color::FromHex(0x0B1026).WithAlpha(0.6f);

/// Both black and white stand out on it.
constexpr Color kUrgentPlate = Color::FromHex(0xE8741A);

/// On a plate, because sky, rock and grass all pass behind it.
void DrawText(const Rect& rect, std::string_view text, Color color, Color plate = kPlainPlate) {
  const GuiStyle& style = OurStyles::LABELCJ(kTextSize);
  const float height = std::min(Gui::Measure(text, style).y + static_cast<float>(style.fontSize), rect.height);
  Gui::SetTint(plate);
  Gui::DrawFace(Rect::Around(rect.Center(), {rect.width, height}), GuiSkin::Base().bar);
  Gui::SetTint(color);
  Gui::Label(rect, text, style);
}

}  // namespace

void RescueeOverallGoalController::OnFrame() { RescueeFactory::Recount(); }

void RescueeOverallGoalController::OnGui() {
  DrawText(MR::SRR(0.74f, 0.01f, 0.25f, 0.08f), Format("Mission\nTime:{0:0.0}s", STATE::MissionElapsedTime), kCyan);
  if (!STATE::YouAreDead()) DrawGoal();
}

void RescueeOverallGoalController::DrawGoal() {
  using namespace RescueeFactory;
  const Rect rect = MR::SR(0.375f, 0.01f, 0.25f, 0.08f);
  if (EverybodyHasBeenRescued()) {
    if (Repeat(Clock::Time(), 1) >= 0.5f) {
      DrawText(rect, "RETURN\nTO BASE", kYellow);
    } else if (!homeBlip_) {
      homeBlip_ = RadarSystem::AddBlip(HomeBasePosition, kYellow);
    }
  } else if (BlinkEmployeeCount) {
    DrawText(rect, "Go Rescue\nEmployees!!", UIEffects::PulseBlackToWhite(kPulseRadiansPerSecond), kUrgentPlate);
  } else {
    DrawText(rect, Format("Employees:\n{0} - {1}", StatisticsRescueesAboard, StatisticsRescueesNeedingRescue), kWhite);
  }
}

}  // namespace skyhook
