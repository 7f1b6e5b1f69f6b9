#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// The pause overlay of a playing scene: while the game is paused it dims the screen and offers to resume and to change
/// the sound levels. It never pauses the game itself.
class ResumeGameButton : public Component {
 public:
  static void Describe(Fields<ResumeGameButton>& fields) {
    fields.Add("EnableFlipControlsButton", &ResumeGameButton::EnableFlipControlsButton);
  }

  static void DoResume();

  /// Whether it also offers to swap the controls.
  bool EnableFlipControlsButton = false;

 private:
  void OnFrame() override;
  void OnGui() override;
};

}  // namespace skyhook
