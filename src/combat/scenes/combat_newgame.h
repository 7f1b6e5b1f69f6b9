#pragma once

#include "engine/scene/component.h"
#include "framework/scenes/scene_names.h"

namespace skyhook {

/// The way into Combat. It chooses the mode and its gravity, and leads on to the level chooser.
class combat_newgame : public Component {
 public:
  // The mode's scenes.
  static constexpr const char* s_CombatModeStartGame = mainmenu::s_CombatModeGameMenu;
  static constexpr const char* s_CombatChooseLevel = "combat_chooselevel";
  static constexpr const char* s_CombatModeInitwave = "combat_initwave";
  static constexpr const char* s_CombatModePlaying = "combat_playing";
  static constexpr const char* s_CombatModeUI = "combat_ui";
  static constexpr const char* s_CombatComplete = "combat_afteractionreport";

 private:
  void OnStart() override;
};

/// The screen around the level chooser.
class combat_chooselevel : public Component {
 private:
  void OnStart() override;
};

/// Passed through on the way into every level, to undo what the last one has changed.
class combat_initwave : public Component {
 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace skyhook
