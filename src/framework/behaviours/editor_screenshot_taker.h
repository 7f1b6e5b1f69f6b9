#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// Under --editor, the back-quote key takes a screenshot, and one more follows every second for the rest of the run.
class EditorScreenshotTaker : public Component {
 public:
  /// Only the first call of a run does anything.
  static void PossiblyAttach(std::string appName);

  /// What the files' paths start with; they go to the working directory.
  std::string prefix = "./";
  std::string appName = "NuboGame";

 private:
  void OnFrame() override;

  void Shoot();

  /// Seconds since the last picture; 0 before the first.
  float age_ = 0;
  int64_t lastStamp_ = 0;
};

/// Does nothing; scenes may carry it.
class HiResScreenShots : public Component {};

}  // namespace skyhook
