#pragma once

namespace skyhook {

void RegisterCombatState();

}  // namespace skyhook
