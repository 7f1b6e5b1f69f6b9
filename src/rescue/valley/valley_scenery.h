#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Dresses the generated valley: rock under its floor, earth around its landing sites, and islands in the distance.
/// Nothing collides with any of it, and it has a random generator of its own, so it never changes how a mission plays.
/// Place it after the script that builds the valley.
class ValleyScenery : public Component {
 public:
  using Models = std::vector<Asset<Mesh>>;

  static void Describe(Fields<ValleyScenery>& fields);

  Models ledges;    ///< each fits round a landing block
  Models outcrops;  ///< strewn over the rock's face
  Models islands;

 private:
  void OnStart() override;

  void AddBedrock();
  void AddLedges();
  void AddIslands();
  SceneObject& Show(Asset<Mesh> mesh, Vec3 position);
  SceneObject& ShowOneOf(const Models& models, Vec3 position);

  RandomGenerator random_;
};

}  // namespace skyhook
