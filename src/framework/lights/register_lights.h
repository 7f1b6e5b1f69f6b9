#pragma once

namespace skyhook {

void RegisterLights();

}  // namespace skyhook
