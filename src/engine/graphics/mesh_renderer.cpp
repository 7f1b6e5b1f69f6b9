/*
 * Turns a mesh at its object's pose into one render batch for each material slot that has
 * triangles. `WorldBounds` validates and measures the mesh when no local bounds are kept, and
 * keeps the result until one of the two setters clears it. `AddBatches` picks the near or the far
 * mesh by how large those bounds look in the view.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/base/log.h"
#include "engine/graphics/camera_view.h"
#include "engine/graphics/picture.h"

namespace skyhook {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields.Include<Renderer>();
  fields.Add("mesh", &MeshRenderer::mesh_);
  fields.Add("farMesh", &MeshRenderer::farMesh_);
  fields.Add("farBelowPixels", &MeshRenderer::farBelowPixels_);
}

void MeshRenderer::SetSharedMesh(Asset<Mesh> mesh) {
  mesh_ = std::move(mesh);
  farMesh_.reset();
  localBounds_.reset();
}

void MeshRenderer::SetFarMesh(Asset<Mesh> mesh, float belowPixels) {
  farMesh_ = std::move(mesh);
  farBelowPixels_ = belowPixels;
  localBounds_.reset();
}

// The next `WorldBounds` call measures the copy and keeps the result, so finish moving its
// vertices before then.
Mesh& MeshRenderer::EditMesh() {
  SetSharedMesh(mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>());
  return *mesh_;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!localBounds_) localBounds_ = MeasureMesh();
  return localBounds_->Transformed(Object().WorldMatrix());
}

void MeshRenderer::AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const {
  const Asset<Mesh>& mesh = MeshSeenBy(view);
  for (int slot = 0; slot < mesh->SlotCount(); ++slot) {
    const auto [first, end] = mesh->SlotStretch(slot);
    if (first == end) continue;
    RenderBatch& batch = batches.emplace_back(SharedMaterial(slot));
    batch.mesh = mesh;
    batch.firstIndex = first;
    batch.indexCount = end - first;
    batch.matrix = Object().WorldMatrix();
  }
}

const Asset<Mesh>& MeshRenderer::MeshSeenBy(const CameraView& view) const {
  if (!farMesh_) return mesh_;
  const Bounds bounds = WorldBounds();
  // The threshold in pixels becomes a length at the bounds' centre: with 40 pixels of 0.05 units
  // each, the far mesh takes over below a diagonal of 2 units. The default threshold of 0 never
  // selects it.
  return Length(bounds.Size()) < farBelowPixels_ * view.PixelSize(bounds.Center()) ? farMesh_ : mesh_;
}

Bounds MeshRenderer::MeasureMesh() const {
  if (!mesh_) return {};
  try {
    mesh_->Validate();
    if (farMesh_) farMesh_->Validate();
  } catch (const std::invalid_argument& fault) {
    Log::Error("{}: {}", Object().Name(), fault.what());
    return {};
  }
  return mesh_->CalculateBounds();
}

}  // namespace skyhook
