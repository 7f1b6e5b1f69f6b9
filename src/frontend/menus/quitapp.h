#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// What the two screens that ask whether to quit have in common.
class QuitConfirmation : public Component {
 public:
  /// Quits once the accept sound has had time to be heard.
  static void DoQuit();

 protected:
  static void ReturnToMainMenu();

 private:
  void OnStart() override;
};

/// Asks with two buttons, and also takes the answer from the keyboard.
class quitapp_touch : public QuitConfirmation {
 public:
  static void DoReturnToGame() { ReturnToMainMenu(); }

 private:
  void OnFrame() override;
  void OnGui() override;
};

/// Takes the answer from the controller. The question is the scene's.
class quitapp_tv : public QuitConfirmation {
 public:
  static void GotoMenu() { ReturnToMainMenu(); }

 private:
  void OnFrame() override;
};

}  // namespace skyhook
