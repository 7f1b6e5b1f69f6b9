#pragma once

#include "app/game.h"

namespace skyhook {

/// Runs the game in a window, with sound, until it quits. Throws when it cannot start.
void Play(const GameOptions& options);

}  // namespace skyhook
