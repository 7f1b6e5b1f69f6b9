#pragma once

namespace skyhook {

void RegisterRadar();

}  // namespace skyhook
