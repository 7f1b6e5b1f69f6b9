#pragma once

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

  /// Goes straight into the tutorial level, which is scored apart from its row in the list.
  static void InstantStartFTUE();
  static void DoCriticalMass();

 private:
  void OnStart() override;
};

}  // namespace skyhook
