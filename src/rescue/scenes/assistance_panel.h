#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace skyhook {

/// The two switches above the difficulty grid that make flying easier, the brake and the camera anchor, and the
/// reminders that now and then dare the player to do without them.
class AssistancePanel : public Component {
 public:
  /// A reminder takes the place of the menu's title while it shows.
  bool ReminderShows() const { return !reminder_.empty(); }
  void DrawReminder(const Rect& title) const;

 private:
  void OnStart() override { Run(DifficultyReminders()); }
  void OnGui() override;

  Routine DifficultyReminders();

  /// Wipes the text in from the right, flashes the switch that it is about, and wipes it out to the left.
  Routine LaterallyScrollingText(std::string_view text, bool* flash);
  Routine Wipe(float from, float to);

  std::string_view reminder_;
  float reminderOffset_ = 0;  ///< in screen widths
  bool flashPogoBrakeButton_ = false;
  bool flashCameraAnchorButton_ = false;
};

}  // namespace skyhook
