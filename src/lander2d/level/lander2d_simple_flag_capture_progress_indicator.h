#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "lander2d/level/lander2d_interfaces.h"
#include "lander2d/utilities/placed_name.h"

namespace skyhook {

/// A flag that climbs its pole and changes colour as a base is captured.
class Lander2DSimpleFlagCaptureProgressIndicator : public ILander2DCaptureProgressIndicator {
 public:
  static void Describe(Fields<Lander2DSimpleFlagCaptureProgressIndicator>& fields);

  void SetProgress(float progress) override { desiredProgress_ = progress; }

  Ref<SceneObject> ThingToMove;
  Ref<SceneObject> ProgressZero;
  Ref<SceneObject> ProgressFull;
  Asset<Material> mtlProgressZero;
  Asset<Material> mtlProgressCapturing;
  Asset<Material> mtlProgressFull;
  std::vector<Ref<Renderer>> RenderersToColor;

 private:
  void OnPlaced() override { NameIfUnnamed(Object(), "Lander2DSimpleFlagCaptureProgressIndicator"); }
  void OnFrame() override;

  const Asset<Material>& CurrentMaterial() const;

  float currentProgress_ = -1;  ///< out of range, so that the first frame places and paints the flag
  float desiredProgress_ = 0;
};

}  // namespace skyhook
