#pragma once

#include "engine/graphics/mesh_renderer.h"

namespace skyhook {

/// Lays its mesh's texture coordinates over the world, one to a unit, so that a texture runs on across separate pieces.
class SetUVToWorld : public Component {
 public:
  /// Gives one to every active mesh at and below `root`.
  static void AddToAllMeshesWithHolders(SceneObject& root, bool preserveColor, const Asset<Material>& materialToUse);
  static void Describe(Fields<SetUVToWorld>& fields);

  /// Only passes itself on, by `AddToAllMeshesWithHolders`.
  bool DriveToAllChildren = false;
  /// When set, it replaces the mesh's materials; with `PreserveColor`, in their colours.
  Asset<Material> MaterialToUse;
  bool PreserveColor = false;
  /// Otherwise the texture turns with the object.
  bool IncludeRotation = true;

 private:
  void OnStart() override;

  void Project(Mesh& mesh) const;
  void ReplaceMaterials(Renderer& renderer) const;
};

}  // namespace skyhook
