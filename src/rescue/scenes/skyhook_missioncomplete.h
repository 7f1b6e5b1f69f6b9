#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// The script of the scene that follows a completed rescue mission: it builds up the score line by line, and then
/// offers another mission.
class skyhook_missioncomplete : public Component {
 public:
  void DoReplay();

  /// Plays again, one difficulty higher and without the brake.
  void DoKickItUp();

 private:
  void OnStart() override { Run(Open()); }
  void OnFrame() override;
  void OnGui() override;

  Routine Open();
  void DrawButtons();

  float age_ = 0;  ///< in seconds
};

}  // namespace skyhook
