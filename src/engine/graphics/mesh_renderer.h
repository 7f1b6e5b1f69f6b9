#pragma once

#include <optional>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace skyhook {

/// Holds a mesh and shows it at its object's pose; a coarser far mesh may stand in for it where it looks small.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  MeshRenderer() : Renderer(Material::Default()) {}

  /// The mesh as it is, which others may be using too; it may be null.
  const Asset<Mesh>& SharedMesh() const { return mesh_; }
  /// Drops the far mesh too, which stood for the old one.
  void SetSharedMesh(Asset<Mesh> mesh);

  /// Draws `mesh` in place of the mesh wherever the whole thing spans fewer than `belowPixels` on the screen.
  void SetFarMesh(Asset<Mesh> mesh, float belowPixels);
  const Asset<Mesh>& SharedFarMesh() const { return farMesh_; }
  float FarBelowPixels() const { return farBelowPixels_; }

  /// Replaces the mesh by a copy (or by an empty one, if there is none), to be changed before the frame is drawn. The
  /// far mesh is dropped.
  Mesh& EditMesh();

  Bounds WorldBounds() const override;
  void AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const override;

 private:
  /// Empty when the mesh or the far mesh is missing or unsound, so that it is never drawn.
  Bounds MeasureMesh() const;
  const Asset<Mesh>& MeshSeenBy(const CameraView& view) const;

  Asset<Mesh> mesh_;
  /// Drawn in place of the mesh where the whole thing spans fewer than `farBelowPixels` on the screen. Its materials
  /// are the mesh's.
  Asset<Mesh> farMesh_;
  float farBelowPixels_ = 0;
  mutable std::optional<Bounds> localBounds_;
};

}  // namespace skyhook
