#pragma once

#include <string>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace skyhook {

namespace CubeMaker {

/// A bar of `length` unit cubes along x, with the material's texture once on each.
SceneObject& Make1(int length, const Material& material, Vec3 position);

}  // namespace CubeMaker

/// Gives every active renderer at and below its object one material, whose texture repeats with the part's x and z
/// scale.
class SkinSubRenderers : public Component {
 public:
  static void Describe(Fields<SkinSubRenderers>& fields);

  Asset<Material> MaterialToApply;
  bool MakeShadowable = true;

 private:
  void OnStart() override;
};

/// Gives every active renderer at and below its object a random material, whose texture repeats with the part's size.
class TexturizeScaledCubes : public Component {
 public:
  static void Describe(Fields<TexturizeScaledCubes>& fields);

  /// The resource folder that the materials come from.
  std::string MaterialsDirectory;
  /// Repeats in a hundred units of size; at least 1.
  int MasterTextureScale = 0;

 private:
  void OnStart() override;
};

}  // namespace skyhook
