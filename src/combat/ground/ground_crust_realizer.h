#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace skyhook {

namespace MaterialFactory {

inline Asset<Material> GetRock() { return Resources::Load<Material>("Materials/MF_Rock"); }

}  // namespace MaterialFactory

/// Lays a slab of rock along each segment of the chains at and below its object, and then removes itself. Whatever
/// feels for the ground at its own start has to come later in the scene file.
class GroundCrustRealizer : public Component {
 public:
  static constexpr float kThickness = 1;
  static constexpr float kDepth = 10;

  /// A slab at the origin. Its collider has exactly that size; its top reaches out at the ends, to hide the joints, and
  /// its bottom towards the camera.
  static SceneObject& CreateTrapezoidalCube(Vec3 size);

 private:
  void OnStart() override;
};

}  // namespace skyhook
