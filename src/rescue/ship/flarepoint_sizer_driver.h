#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace skyhook {

/// Keeps the engine flare on the ship and sizes it by a power level. The flare ends with the ship.
class FlarepointSizerDriver : public Component {
 public:
  static FlarepointSizerDriver& Attach(SceneObject& flare, SceneObject& attachPoint,
                                       std::function<float()> getPowerLevel);

 private:
  void OnFrame() override;
  void OnLateFrame() override;

  Ref<SceneObject> attachPoint_;
  std::function<float()> getPowerLevel_;
  Vec3 initialScale_ = kOne;
};

}  // namespace skyhook
