#pragma once

namespace skyhook {

void RegisterLander2DUtilities();

}  // namespace skyhook
