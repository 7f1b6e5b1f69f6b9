#pragma once

namespace skyhook {

void RegisterCriticalMass();

}  // namespace skyhook
