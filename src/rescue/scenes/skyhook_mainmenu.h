#pragma once

#include "engine/scene/component.h"
#include "frontend/online/motd_strings.h"

namespace skyhook {

/// The script of the rescue mode's title menu. A television and an immediate restart pass straight through it.
class skyhook_mainmenu : public Component {
 public:
  /// The rectangle of a row, from 0, the title's, to 4.
  static Rect BR(int row);

  /// Fractions of the panel on the desktop flavour, and of the screen on the others.
  static Rect MYSR(float x, float y, float width, float height);

  static void DoProceed();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  void PassThrough();

  Ref<MOTDStrings> motd_;
};

}  // namespace skyhook
