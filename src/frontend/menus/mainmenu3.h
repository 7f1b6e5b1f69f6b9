#pragma once

#include "frontend/menus/main_menu_shell.h"

namespace skyhook {

class Cubby;

/// The main menu as a list. The scene supplies four buttons that report "Button1" to "Button4" as the user's intent,
/// and a highlight that follows the cell "Mainmenu3LastChoice".
class mainmenu3 : public MainMenuShell {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  static void OnUserIntent(const Cubby& intent);
  static void Dispatch();

  double openedAt_ = 0;
};

}  // namespace skyhook
