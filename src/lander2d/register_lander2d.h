#pragma once

namespace skyhook {

void RegisterLander2D();

}  // namespace skyhook
