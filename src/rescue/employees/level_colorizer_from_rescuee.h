#pragma once

#include <vector>

#include "rescue/employees/rescuee_controller.h"

namespace skyhook {

/// Watches one landing site, and tells the player when the last of its employees has boarded.
class LevelColorizerFromRescuee : public Component {
 public:
  /// A watcher on an object of its own.
  static LevelColorizerFromRescuee& Create();

  std::vector<Ref<RescueeController>> RescueesToMonitor;

  /// The site's landing blocks, from left to right.
  std::vector<Ref<SceneObject>> BlocksToColorize;

  /// Set once the site has been announced. Set it at once for a site that never should be.
  bool tripped = false;

 private:
  void OnCreate() override { Object().SetName("LevelColorizerFromRescuee"); }
  void OnFrame() override;

  Routine ShowToasts();
  Routine Speak();
};

}  // namespace skyhook
