/*
 * Reads commands from standard input line by line and writes one answer for each to standard
 * output, while the reasons for failures go to the log.
 */
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace skyhook {
namespace {

/// A command that fails is answered with `false`, and the next one is still read.
void AnswerCommands(const GameOptions& options) {
  Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no answer at all.
    if (Trim(line).empty()) continue;
    try {
      // The flush lets a program on the other end of a pipe read each answer before sending its
      // next command.
      std::cout << driver.Execute(line) << std::endl;
    } catch (const std::exception& failure) {
      Log::Error("{}", failure.what());
      std::cout << "false" << std::endl;
    }
  }
}

}  // namespace
}  // namespace skyhook

int main(int argc, char** argv) {
  using namespace skyhook;
  try {
    if (const auto options = ParseCommandLine(Program::Driver, {argv + 1, argv + argc})) AnswerCommands(*options);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
