#pragma once

#include <string>
#include <string_view>

#include "criticalmass/levels/cm_level_choice.h"
#include "support/game_test.h"

namespace skyhook {

/// Opens the playing scene on a level, and runs until its rocket is there or the level has failed to build.
void OpenLevel(GameTest& game, const CMLevelChoice& level, int world);

/// The level of that name in the world's list, hidden or not. It throws when there is none.
CMLevelChoice LevelNamed(std::string_view name, int world);

/// Flies the attempt that is open, as a player would: it skips the tour, finds its way by the level's colliders, and
/// touches nothing but the controls of the game's flavour. A failure tells what happened, and where.
///
///     OpenLevel(*this, LevelNamed("Submarine", 4), 4);
///     EXPECT_TRUE(PilotWins(*this));
testing::AssertionResult PilotWins(GameTest& game);

}  // namespace skyhook
