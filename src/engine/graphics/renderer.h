#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/graphics/listed.h"
#include "engine/graphics/material.h"

namespace skyhook {

struct RenderBatch;
class CameraView;

/// A component that shows something with one or more materials. Disable it to hide it.
class Renderer : public Listed<Renderer> {
 public:
  static void Describe(Fields<Renderer>& fields);

  /// The material as it is, which others may be using too; never null. Only a mesh has slots beyond the first.
  const Asset<Material>& SharedMaterial(int slot = 0) const;
  void SetSharedMaterial(Asset<Material> material, int slot = 0);
  int MaterialCount() const { return 1 + static_cast<int>(moreMaterials_.size()); }

  /// The material to change for this renderer alone: it is copied first if anyone else holds it. Ask anew each time.
  Material& OwnMaterial(int slot = 0);

  /// A box in the world around all that it shows.
  virtual Bounds WorldBounds() const = 0;
  virtual void AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const = 0;
  /// The renderers that this one holds, off `All()`, and that draw themselves as `view` sees it. They are drawn only
  /// where this one is in sight: as a chunk of merged things is, of which only the chunks in sight are looked through.
  virtual std::span<const Ref<const Renderer>> Held(const CameraView&) const { return {}; }

  /// Whether the last frame's picture showed it to any camera. Without a picture in the last frame, as when nothing is
  /// drawn, it counts as shown.
  bool InLastPicture() const;
  /// Called by the picture for each camera that sees it.
  void NoteShown() const;

 protected:
  explicit Renderer(Asset<Material> material) : material_(std::move(material)) {}

 private:
  Asset<Material>& Slot(int slot);

  Asset<Material> material_;
  std::vector<Asset<Material>> moreMaterials_;
  mutable int64_t shownInFrame_ = -1;
};

}  // namespace skyhook
