#pragma once

namespace skyhook {

void RegisterShip();

}  // namespace skyhook
