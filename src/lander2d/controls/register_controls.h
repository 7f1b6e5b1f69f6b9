#pragma once

namespace skyhook {

void RegisterLander2DControls();

}  // namespace skyhook
