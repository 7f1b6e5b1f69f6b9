#pragma once

#include "support/game_test.h"

namespace skyhook {

/// Flies the Critical Mass attempt that is open, as a player would: it skips the tour, finds its way by the level's
/// colliders, and touches nothing but the controls of the game's flavour. A failure tells what happened, and where.
///
///     OpenLevel(*this, LevelNamed("Submarine", 4), 4);
///     EXPECT_TRUE(RocketPilotWins(*this));
testing::AssertionResult RocketPilotWins(GameTest& game);

}  // namespace skyhook
