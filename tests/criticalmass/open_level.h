#pragma once

#include <string_view>

#include "criticalmass/levels/cm_level_choice.h"
#include "support/game_test.h"

namespace skyhook {

/// Opens the playing scene on a level, and runs until its rocket is there or the level has failed to build.
void OpenLevel(GameTest& game, const CMLevelChoice& level, int world);

/// The level of that name in the world's list, hidden or not. It throws when there is none.
CMLevelChoice LevelNamed(std::string_view name, int world);

}  // namespace skyhook
