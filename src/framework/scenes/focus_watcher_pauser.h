#pragma once

#include "engine/base/clock.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Pauses a flight when the game loses or regains the focus, or is about to quit. Only the player resumes it.
class FocusWatcherPauser : public Component {
 public:
  static void Create() { SceneObject::Create("FocusWatcherPauser.Create();").AddComponent<FocusWatcherPauser>(); }

 private:
  void OnFocusChanged(bool /*focused*/) override { Clock::SetTimeScale(0); }
  void OnQuit() override { Clock::SetTimeScale(0); }
};

}  // namespace skyhook
