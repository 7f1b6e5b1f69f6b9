#include "bench/report.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <map>

#include "bench/scenarios.h"
#include "bench/stopwatch.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace skyhook {
namespace {

/// By name. "picture" is the time from the start of the process to its first one.
using Figures = std::map<std::string, double>;

Figures RunAndRead(const char* program, std::string_view arguments) {
  const std::string command =
      fmt::format("exec '{}' {}", ReplaceAll((ProgramFolder() / program).string(), "'", "'\\''"), arguments);
  const Stopwatch sinceStart;
  std::FILE* output = popen(command.c_str(), "r");
  if (!output) throw std::runtime_error(fmt::format("cannot start {}", program));
  Figures figures;
  for (std::array<char, 100> line; std::fgets(line.data(), line.size(), output);) {
    const std::vector<std::string> words = Split(Trim(line.data()), ' ');
    figures[words.front()] = ParseDouble(words.back()).value_or(sinceStart.Milliseconds());
  }
  if (pclose(output) != 0) throw std::runtime_error(fmt::format("{} {} failed", program, arguments));
  return figures;
}

void PrintHeading(const Figures& bare) {
  fmt::print("The bare window: a frame {:.2f} ms (the floor), first picture {:.0f} ms, peak memory {:.0f} MiB.\n",
             bare.at("frame"), bare.at("picture"), bare.at("peak_memory"));
  fmt::print("The game, in multiples of those:\n\n");
  fmt::print("{:<14}{:>10}{:>8}{:>11}{:>8}{:>15}{:>13}\n", "scenario", "simulate", "frame", "frame_p99", "load",
             "first picture", "peak memory");
}

}  // namespace

void ReportSpeed(bool asJson) {
  const Figures bare = RunAndRead("skyhook-bare", "");
  if (!asJson) PrintHeading(bare);
  for (const Scenario& scenario : Scenarios()) {
    const Figures game = RunAndRead("skyhook-bench", fmt::format("--scenario {}", scenario.name));
    const auto floors = [&](const char* figure) { return game.at(figure) / bare.at("frame"); };
    const auto times = [&](const char* figure) { return game.at(figure) / bare.at(figure); };
    if (asJson) {
      fmt::print(R"({{"scenario": "{}", "simulate": {:.3f}, "frame": {:.2f}, "frame_p99": {:.2f}, "load": {:.1f}}})"
                 "\n",
                 scenario.name, floors("simulate"), floors("frame"), floors("frame_p99"), floors("load"));
    } else {
      fmt::print("{:<14}{:>10.3f}{:>8.2f}{:>11.2f}{:>8.1f}{:>15.2f}{:>13.2f}\n", scenario.name, floors("simulate"),
                 floors("frame"), floors("frame_p99"), floors("load"), times("picture"), times("peak_memory"));
    }
    std::fflush(stdout);
  }
}

}  // namespace skyhook
