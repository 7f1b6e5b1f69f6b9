#pragma once

namespace skyhook {

void RegisterGeometry();

}  // namespace skyhook
