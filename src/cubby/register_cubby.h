#pragma once

namespace skyhook {

/// Makes the cell collection, the registry and every binding known to data files.
void RegisterCubby();

}  // namespace skyhook
