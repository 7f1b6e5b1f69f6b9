#pragma once

namespace skyhook {

void RegisterCombatLevels();

}  // namespace skyhook
