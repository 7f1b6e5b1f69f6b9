/*
 * Runs the windowed game from its arguments and turns an escaping standard exception into a logged
 * line and a failing exit code.
 */
#include <cstdlib>

#include "app/command_line.h"
#include "app/play.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
  using namespace skyhook;
  try {
    // Help gives no options, so the game is skipped and the exit code is still success.
    if (const auto options = ParseCommandLine(Program::Game, {argv + 1, argv + argc})) Play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return EXIT_FAILURE;
  }
}
