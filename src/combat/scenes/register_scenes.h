#pragma once

namespace skyhook {

void RegisterCombatScenes();

}  // namespace skyhook
