#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Silences everything while the game is paused. Its object stays for the rest of the run.
class AudioMuteOnPause : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;

  float lastVolume_ = 0;
};

}  // namespace skyhook
