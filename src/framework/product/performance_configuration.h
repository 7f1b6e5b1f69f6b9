#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// The switches of picture quality. They are the same on every device.
namespace PerformanceConfiguration {

inline constexpr bool EnableRealShadows = false;
inline constexpr bool EnableShadowBlob = true;
inline constexpr bool EnableEngineGlowingLight = false;
inline constexpr bool EnableEngineFlarepoint = false;

}  // namespace PerformanceConfiguration

/// Makes the light on its object obey `EnableRealShadows`. The object takes a name that says so.
class PerformanceControlRealShadows : public Component {
 public:
  /// Gives one to every light that has none.
  static void ConnectToAllLights();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace skyhook
