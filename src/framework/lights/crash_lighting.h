#pragma once

#include "engine/graphics/light.h"

namespace skyhook {

/// Slowly dims its object's light after a crash, even while the game is paused.
class LightDimmer : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Light> light_;
  float originalIntensity_ = 0;
  float age_ = 0;
};

/// Flashes the main camera's background red after a crash, and fades it to black.
class CameraFlashRed : public Component {
 public:
  static CameraFlashRed& Create();

 private:
  void OnFrame() override;

  float age_ = 0;
};

}  // namespace skyhook
