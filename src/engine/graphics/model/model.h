#pragma once

#include "engine/graphics/mesh.h"

namespace skyhook {

/// Merges a list of parts, as docs/pictures.md describes them, into one flat-shaded mesh that carries their colours.
/// Throws a `DataError` for a faulty part.
Asset<Mesh> BuildModel(const DataNode& parts);

}  // namespace skyhook
