#pragma once

namespace skyhook {

void RegisterFlightCamera();

}  // namespace skyhook
