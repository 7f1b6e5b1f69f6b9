#pragma once

namespace skyhook {

void RegisterCombat();

}  // namespace skyhook
