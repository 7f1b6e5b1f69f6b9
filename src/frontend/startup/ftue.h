#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace skyhook {

/// The gate of the first-time user experience: the very first launch goes straight into a tutorial level, and every
/// later one to the story.
class ftue : public Component {
 public:
  /// For Critical Mass to start its tutorial level.
  static inline Signal<> onFirstLaunch;

  static bool GetFTUEIsDone();
  static void ResetFTUE();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace skyhook
