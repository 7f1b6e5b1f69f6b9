#pragma once

namespace skyhook {

void RegisterLander2DFate();

}  // namespace skyhook
