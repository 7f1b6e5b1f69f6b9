#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game.h"

namespace skyhook {

enum class Program { Game, Driver };

/// Reads a program's arguments, without its own name. A wrong one throws, with one line that says what is wrong;
/// --help is answered on standard output and gives no options.
std::optional<GameOptions> ParseCommandLine(Program program, std::vector<std::string> arguments);

}  // namespace skyhook
