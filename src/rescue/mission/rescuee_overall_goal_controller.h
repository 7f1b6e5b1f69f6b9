#pragma once

#include "engine/base/format.h"
#include "engine/scene/component.h"

namespace skyhook {

class RadarBlip;

/// Counts the employees, shows the mission's time and what is left to do, and points the way home when that is all.
class RescueeOverallGoalController : public Component {
 public:
  /// Whether the ship rests at home with the mission not yet won.
  static inline bool BlinkEmployeeCount = false;

  Vec3 HomeBasePosition = kZero;

 private:
  void OnFrame() override;
  void OnGui() override;

  void DrawGoal();

  Ref<RadarBlip> homeBlip_;
  FormattedText<float> timeText_{"Mission\nTime:{0:0.0}s"};
  FormattedText<int, int> employeesText_{"Employees:\n{0} - {1}"};
};

}  // namespace skyhook
