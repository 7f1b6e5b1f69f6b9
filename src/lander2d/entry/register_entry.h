#pragma once

namespace skyhook {

void RegisterLander2DEntry();

}  // namespace skyhook
