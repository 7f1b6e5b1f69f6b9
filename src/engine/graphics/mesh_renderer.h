#pragma once

#include <optional>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace skyhook {

/// Holds a mesh and shows it at its object's pose.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  MeshRenderer() : Renderer(Material::Default()) {}

  /// The mesh as it is, which others may be using too; it may be null.
  const Asset<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(Asset<Mesh> mesh);

  /// Replaces the mesh by a copy (or by an empty one, if there is none), to be changed before the frame is drawn.
  Mesh& EditMesh();

  Bounds WorldBounds() const override;
  void AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const override;

 private:
  /// Empty when the mesh is missing or unsound, so that it is never drawn.
  Bounds MeasureMesh() const;

  Asset<Mesh> mesh_;
  mutable std::optional<Bounds> localBounds_;
};

}  // namespace skyhook
