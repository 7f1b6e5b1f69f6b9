#pragma once

#include <optional>

#include "engine/graphics/picture.h"

namespace skyhook {

/// The one level of its texture's smaller copies that a batch can be sampled from alone, 0 being the texture itself.
/// A software renderer takes far longer to blend between two levels than to sample one, and where a batch is drawn at
/// one steady scale, as the GUI's pictures are, the level nearest that scale looks the same. Where no pixel shows more
/// than one texel across that is the texture itself. There is none where the batch's triangles shrink the texture by
/// different amounts, or where it is costly to be sure: for large meshes, and for textures laid over the world.
std::optional<int> SingleTextureLevel(const RenderPass& pass, const RenderBatch& batch);

}  // namespace skyhook
