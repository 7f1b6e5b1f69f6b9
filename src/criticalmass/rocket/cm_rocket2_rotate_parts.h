#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Spins the rocket model's two saucers against each other, and its dome slowly, each about its own z axis.
class CMRocket2_RotateParts : public Component {
 private:
  void OnStart() override { Run(Spin()); }

  Routine Spin();
  SceneObject& Part(std::string_view name) const;
};

}  // namespace skyhook
