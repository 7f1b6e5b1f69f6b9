#pragma once

namespace skyhook {

void RegisterLander2DWaves();

}  // namespace skyhook
