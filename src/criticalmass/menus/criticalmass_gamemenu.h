#pragma once

#include "criticalmass/levels/cm_level_choice.h"
#include "engine/scene/component.h"

namespace skyhook {

/// The way into Critical Mass. It shows nothing of its own, and it names the mode's other scenes.
class criticalmass_gamemenu : public Component {
 public:
  static constexpr const char* s_CriticalMassStartGame = "criticalmass_newgame";
  static constexpr const char* s_CriticalMassTutorial = "criticalmass_tutorial";
  static constexpr const char* s_CriticalMassLevelChooser = "criticalmass_chooselevel";
  static constexpr const char* s_CriticalMassDirectToPlaying = "criticalmass_playing";
  static constexpr const char* s_CriticalMassImprove = "criticalmass_improve";

  /// Goes straight into the tutorial level, which is then scored apart from its row in the list.
  static void InstantStartFTUE();
  static void DoCriticalMass();

  /// Opens the playing scene on that level. The cursors stay where they are.
  static void Play(CMLevelChoice level);

 private:
  void OnStart() override;
};

/// Makes Critical Mass the mode that later launches return to, and leads on to the chooser.
class criticalmass_newgame : public Component {
 private:
  void OnStart() override;
};

/// Hosts the chooser, and plays the level that it yields.
class criticalmass_chooselevel : public Component {
 private:
  void OnStart() override;
  Routine AwaitChoice();
};

}  // namespace skyhook
