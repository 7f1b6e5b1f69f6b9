#pragma once

#include "framework/scenes/escape.h"
#include "framework/settings/choices.h"
#include "rescue/scenes/assistance_panel.h"

namespace skyhook {

/// The script of the menu in which a rescue mission is chosen: a grid of difficulties by engine count.
class skyhook_gamemenu : public Component {
 public:
  void BeginSingleEngine();
  void BeginDoubleEngine();

  /// Starts a mission with the stored choice.
  void BeginPlaying();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  void Begin(int engines);
  void DrawTitle() const;
  void DrawCell(int engines, SkyhookDifficultyType difficulty);

  Ref<Escape> escape_;
  Ref<AssistancePanel> assistance_;
};

}  // namespace skyhook
