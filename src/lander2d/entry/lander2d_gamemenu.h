#pragma once

#include "engine/scene/component.h"
#include "lander2d/entry/lander2d_playmode.h"

namespace skyhook {

/// The mode's start menu, which the main menu leads to: the settings and the chooser.
class lander2d_gamemenu : public Component {
 public:
  static constexpr const char* s_Lander2DPlaymode_Basic = "Lander2DPlaymode_Basic";

  static void Describe(Fields<lander2d_gamemenu>& fields) { fields.Add("PlayModes", &lander2d_gamemenu::PlayModes); }

  /// Goes straight to the basic mode, past the chooser and so without the shared flame.
  static void DoPlay();

  Lander2DPlaymodes PlayModes;

 private:
  void OnStart() override;
};

}  // namespace skyhook
