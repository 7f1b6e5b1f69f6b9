#pragma once

#include "framework/scenes/escape.h"

namespace skyhook {

/// A way back to the main menu that is good for one press of the back key.
class Lander2DEscape : public Component {
 public:
  /// On an object that is kept across scene loads until that press.
  static Lander2DEscape& Create();

 private:
  void OnFrame() override;

  bool EscapeHere();

  Ref<Escape> escape_;
};

}  // namespace skyhook
