#pragma once

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

/// The fault that a bump raises: a flashing button, two toasts and a beep. Until the player acknowledges it the
/// controls are dead, and the longer faults have lasted in the mission, the likelier the ship is to blow up.
class WarningIndicatorController : public Component {
 public:
  bool GetWarning() const { return warning_; }
  void SetWarning(bool warning);

  /// Clears the fault and lets the damage jets die out.
  void AcknowledgeProblem();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  Routine ShowToasts();
  void SlideButton();
  bool PlayerAcknowledges() const;

  bool warning_ = false;
  int whichButton_ = 0;
  Rect button_;
};

}  // namespace skyhook
