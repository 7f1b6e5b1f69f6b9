#pragma once

namespace skyhook {

void RegisterLander2DLevel();

}  // namespace skyhook
