#include "bench/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <vector>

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

/// A single launch's first picture varies by half on a busy machine, so the figure is a median over a few.
constexpr int kPictureLaunches = 9;

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

/// The scenario's first picture over the bare window's, launched in turns so that both see the machine alike.
double FirstPictureRatio(const Scenario& scenario) {
  std::vector<double> bare;
  std::vector<double> game;
  for (int launch = 0; launch < kPictureLaunches; ++launch) {
    bare.push_back(RunAndRead("skyhook-bare", "--first-picture").at("picture"));
    game.push_back(
        RunAndRead("skyhook-bench", fmt::format("--scenario {} --first-picture", scenario.name)).at("picture"));
  }
  return Median(game) / Median(bare);
}

void PrintHeading() {
  fmt::print(
      "Each scenario beside a run of the bare window, in multiples of that run's figures:\n"
      "its frame (the floor, in ms in the first column) and peak memory, and of the median of nine launches of each\n"
      "for the first picture.\n\n");
  fmt::print("{:<14}{:>7}{:>10}{:>8}{:>11}{:>8}{:>15}{:>13}\n", "scenario", "floor", "simulate", "frame", "frame_p99",
             "load", "first picture", "peak memory");
}

}  // namespace

void ReportSpeed(bool asJson) {
  if (!asJson) PrintHeading();
  for (const Scenario& scenario : Scenarios()) {
    // On a busy machine the floor moves from one minute to the next, so each scenario has a bare window of its own.
    const Figures bare = RunAndRead("skyhook-bare", "");
    const Figures game = RunAndRead("skyhook-bench", fmt::format("--scenario {}", scenario.name));
    const auto floors = [&](const char* figure) { return game.at(figure) / bare.at("frame"); };
    const auto times = [&](const char* figure) { return game.at(figure) / bare.at(figure); };
    if (asJson) {
      fmt::print(R"({{"scenario": "{}", "simulate": {:.3f}, "frame": {:.2f}, "frame_p99": {:.2f}, "load": {:.1f}}})"
                 "\n",
                 scenario.name, floors("simulate"), floors("frame"), floors("frame_p99"), floors("load"));
    } else {
      fmt::print("{:<14}{:>7.2f}{:>10.3f}{:>8.2f}{:>11.2f}{:>8.1f}{:>15.2f}{:>13.2f}\n", scenario.name,
                 bare.at("frame"), floors("simulate"), floors("frame"), floors("frame_p99"), floors("load"),
                 FirstPictureRatio(scenario), times("peak_memory"));
    }
    std::fflush(stdout);
  }
}

}  // namespace skyhook
