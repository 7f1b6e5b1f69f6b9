#pragma once

namespace skyhook {

void RegisterFlightControls();

}  // namespace skyhook
