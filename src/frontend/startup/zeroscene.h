#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace skyhook {

/// The script of the first scene: it does what is done once in a launch, and moves on.
class zeroscene : public Component {
 public:
  /// Emitted last of all, for Critical Mass to log its star requirements.
  static inline Signal<> onLaunched;

 private:
  void OnStart() override;
};

}  // namespace skyhook
