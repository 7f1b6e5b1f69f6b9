#pragma once

#include <vector>

#include "engine/graphics/mesh_renderer.h"

namespace skyhook {

class Collider;

/// A level maker's tool that lines the meshes around its object with 2D circles, so that 2D bodies can run into them.
class GenerateCircleColliders : public Component {
 public:
  static void Describe(Fields<GenerateCircleColliders>& fields);

  /// Replaces the object's children by one, "Collider2DHolder", that carries the circles.
  SceneObject& Generate();

  std::vector<Ref<MeshRenderer>> MeshHoldersToConsider;
  /// How far from the object it looks.
  float MaxRegard = 20;
  float CircleRadius = 1;
  /// The distance from one circle to the next, and how deep each lies behind the surface, in radii.
  float OverlapFraction = 0.6f;
  float BurialFraction = 0.9f;

 private:
  void OnDrawEditor() override;

  void Sweep(const std::vector<Collider*>& surfaces, SceneObject& holder) const;
};

}  // namespace skyhook
