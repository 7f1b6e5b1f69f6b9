#include "engine/graphics/mesh_renderer.h"

#include "engine/base/log.h"
#include "engine/graphics/picture.h"

namespace skyhook {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields.Include<Renderer>();
  fields.Add("mesh", &MeshRenderer::mesh_);
}

void MeshRenderer::SetSharedMesh(Asset<Mesh> mesh) {
  mesh_ = std::move(mesh);
  localBounds_.reset();
}

Mesh& MeshRenderer::EditMesh() {
  SetSharedMesh(mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>());
  return *mesh_;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!localBounds_) localBounds_ = MeasureMesh();
  return localBounds_->Transformed(Object().WorldMatrix());
}

void MeshRenderer::AddBatches(const CameraView&, std::vector<RenderBatch>& batches) const {
  const std::vector<int>& starts = mesh_->materialStarts;
  for (int slot = 0; slot <= std::ssize(starts); ++slot) {
    const int first = slot == 0 ? 0 : starts[slot - 1];
    const int end = slot < std::ssize(starts) ? starts[slot] : static_cast<int>(mesh_->indices.size());
    if (first == end) continue;
    RenderBatch& batch = batches.emplace_back(SharedMaterial(slot));
    batch.mesh = mesh_;
    batch.firstIndex = first;
    batch.indexCount = end - first;
    batch.matrix = Object().WorldMatrix();
  }
}

Bounds MeshRenderer::MeasureMesh() const {
  if (!mesh_) return {};
  try {
    mesh_->Validate();
  } catch (const std::invalid_argument& fault) {
    Log::Error("{}: {}", Object().Name(), fault.what());
    return {};
  }
  return mesh_->CalculateBounds();
}

}  // namespace skyhook
