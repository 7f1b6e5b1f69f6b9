#pragma once

#include "engine/graphics/picture.h"

namespace skyhook {

/// Whether some pixel of the batch may show more than one texel of its texture across. Only then do its texture's
/// smaller copies change what is drawn, and a software renderer takes far longer to blend between them. The answer is
/// true wherever it is costly to be sure: for large meshes, and for textures laid over the world.
bool MayShrinkTexture(const RenderPass& pass, const RenderBatch& batch);

}  // namespace skyhook
