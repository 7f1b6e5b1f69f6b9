#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Makes the flame of an engine grow, flicker and die down. `plume` is the flame at full power, pointing down.
class EngineFlame : public Component {
 public:
  static void Describe(Fields<EngineFlame>& fields);

  Ref<SceneObject> plume;

  /// 1 is full power.
  float power = 0;

 private:
  void OnLateFrame() override;

  float shownPower_ = 0;
};

}  // namespace skyhook
