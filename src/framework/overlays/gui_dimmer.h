#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Darkens the world and the widgets behind a screen's GUI for as long as somebody calls `Dim` in every frame.
class GUIDimmer : public Component {
 public:
  static void Dim();

 private:
  void OnFrame() override;
  void OnGui() override;

  int framesRemaining_ = 0;
  float completeness_ = 0;
};

}  // namespace skyhook
