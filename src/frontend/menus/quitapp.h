#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// What the two screens that ask whether to quit have in common.
class QuitConfirmation : public Component {
 protected:
  /// Quits once the accept sound has had time to be heard.
  static void DoQuit();
  static void DoReturnToGame();

 private:
  void OnStart() override;
};

/// Asks with two buttons, and also takes the answer from the keyboard.
class quitapp_touch : public QuitConfirmation {
 private:
  void OnFrame() override;
  void OnGui() override;
};

/// Takes the answer from the controller. The question is the scene's.
class quitapp_tv : public QuitConfirmation {
 private:
  void OnFrame() override;
};

}  // namespace skyhook
