#pragma once

namespace skyhook {

void RegisterCMTour();

}  // namespace skyhook
