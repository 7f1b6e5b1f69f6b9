/*
 * Turns the command line into one measurement: the whole report, the soak, or a single scenario
 * with or without its play. Failures are thrown as exceptions, logged in main, and turned into the
 * exit code through the log's count of errors.
 */
#include <algorithm>
#include <cstdlib>

#include "bench/measurements.h"
#include "bench/report.h"
#include "engine/base/log.h"

namespace skyhook {
namespace {

const Scenario& FindScenario(std::string_view name) {
  const auto found = std::ranges::find(Scenarios(), name, &Scenario::name);
  if (found == Scenarios().end()) throw std::runtime_error(fmt::format("there is no scenario \"{}\"", name));
  return *found;
}

void Run(const std::vector<std::string_view>& arguments) {
  using Words = std::vector<std::string_view>;
  // Only an empty line or a lone --json gets here, so having an argument at all means JSON.
  if (arguments.empty() || arguments == Words{"--json"}) return ReportSpeed(!arguments.empty());
  if (arguments == Words{"--soak"}) return MeasureSoak();
  if (arguments.size() == 2 && arguments[0] == "--scenario") return MeasureScenario(FindScenario(arguments[1]));
  if (arguments.size() == 3 && arguments[0] == "--scenario" && arguments[2] == "--first-picture") {
    return MeasureFirstPicture(FindScenario(arguments[1]));
  }
  throw std::runtime_error("usage: skyhook-bench [--json | --soak | --scenario NAME [--first-picture]]");
}

}  // namespace
}  // namespace skyhook

int main(int argc, char** argv) {
  using namespace skyhook;
  // No display is needed, none holds a frame back to its own rate, and nothing sounds.
  setenv("SDL_VIDEODRIVER", "offscreen", false);
  // The last argument keeps a value that the environment already has, so a caller can still choose
  // another driver.
  setenv("SDL_AUDIODRIVER", "dummy", false);
  Log::SetSink([](Log::Level level, std::string_view message) {
    if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", message);
  });
  try {
    Run({argv + 1, argv + argc});
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
  // Errors that the game logs during a run fail it too, not just the exception caught above.
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
