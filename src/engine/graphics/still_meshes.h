#pragma once

#include <optional>

#include "engine/graphics/mesh_renderer.h"

namespace skyhook {

/// The meshes of a chunk of still things merged into one, in one batch for each material where they took one each. It
/// is drawn in their place wherever a pixel at their middle spans more than a given length, and they draw themselves
/// elsewhere. They are off `Renderer::All()`, so that the picture looks at them only where the chunk is in sight.
class MergedMeshes : public MeshRenderer {
 public:
  /// Holds `thing`, whose mesh this holds, which draws itself wherever this does not stand in for it.
  void StandInFor(MeshRenderer& thing);
  void StandInBeyond(float pixelSize) { beyondPixelSize_ = pixelSize; }
  bool StandsIn(const CameraView& view) const;
  /// The box around the things as they draw themselves.
  const Bounds& Reach() const { return reach_; }

  /// Around the things as they draw themselves too.
  Bounds WorldBounds() const override;
  void AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const override;
  std::span<const Ref<const Renderer>> Held(const CameraView& view) const override;

 private:
  std::vector<Ref<const Renderer>> things_;
  Bounds reach_;
  mutable std::optional<Bounds> bounds_;
  float beyondPixelSize_ = 0;
};

/// Merges the meshes of the renderers below `root`, chunk by chunk of `chunkSize` in its x and y, so that the driver is
/// handed a few large batches in place of many small ones where much of it is seen at once. Near, the things draw
/// themselves as before, so that what is out of sight costs nothing. Call it once all below `root` has come to rest for
/// good: nothing that is merged may move, change or be hidden afterwards. Only solid things are merged.
void MergeStillMeshes(SceneObject& root, Vec2 chunkSize);

}  // namespace skyhook
