/*
 * Launches the game, brings it to a menu, and prints figures for a scenario, its first picture or
 * a long soak. The game records a time for each frame, and taking the times empties the list, so
 * every take also marks where the next interval begins. Each figure is preceded by a check that
 * the game is still running, except the first picture and the peak memory.
 */
#include "bench/measurements.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "bench/timed_game.h"
#include "engine/graphics/overlay.h"
#include "engine/platform/application.h"
#include "framework/product/product_configuration.h"

namespace skyhook {
namespace {

using FrameTime = TimedGame::FrameTime;

constexpr double kMiB = 1 << 20;
constexpr int kFramesPerMinute = 3600;
constexpr int kTitleFrames = 20;

GameOptions OptionsFor(const char* flavour) {
  GameOptions options;
  options.flavour = flavour;
  options.engine.date = DateTime{.year = 2026, .month = 3, .day = 10};
  return options;
}

/// As a player would who has been here before and has everything unlocked.
void ReachAMenu(TimedGame& game) {
  game.RunFrames(kTitleFrames);
  ProductConfiguration::SetEnableEverything(true);
  game.Execute("load skyhook_introduction");
  game.RunFrames(10);
}

double Quantile(std::vector<FrameTime> times, double FrameTime::*time, double share) {
  std::ranges::sort(times, {}, time);
  return times[static_cast<size_t>(share * (times.size() - 1))].*time;
}

double PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024 / kMiB;
}

double HeapInUse(TimedGame& game) {
  // Frees the recorded frame times first, or they would count as memory that the game holds on to.
  game.TakeTimes();
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped apart from the heap's arenas, so both counts are needed for the total.
  return (heap.uordblks + heap.hblkhd) / kMiB;
}

void EnterEveryScenario(TimedGame& game, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    for (const Scenario& scenario : Scenarios()) scenario.enter(game);
  }
}

/// No frame runs once the game has quit, as it does when its process is asked to end, so the figures would be of a
/// part.
void RequireTheGameRunning() {
  if (Application::QuitRequested()) throw std::runtime_error("the game quit before the measurement ended");
}

void ShowFirstPicture(TimedGame& game) {
  game.RunUntil([] { return !Overlay::Quads().empty(); }, "something to see");
  std::puts("picture");
  std::fflush(stdout);
}

}  // namespace

void MeasureFirstPicture(const Scenario& scenario) {
  TimedGame game(OptionsFor(scenario.flavour));
  ShowFirstPicture(game);
}

void MeasureScenario(const Scenario& scenario) {
  TimedGame game(OptionsFor(scenario.flavour));
  ShowFirstPicture(game);
  ReachAMenu(game);

  // Drops the frames of the title and the menu, so that the load figure covers the entering alone.
  game.TakeTimes();
  scenario.enter(game);
  RequireTheGameRunning();
  // The longest single frame on the way in, not the sum of them.
  fmt::print("load {}\n", Quantile(game.TakeTimes(), &FrameTime::whole, 1));

  scenario.play(game);
  RequireTheGameRunning();
  const std::vector<FrameTime> times = game.TakeTimes();
  fmt::print("simulate {}\n", Quantile(times, &FrameTime::simulate, 0.5));
  fmt::print("frame {}\n", Quantile(times, &FrameTime::whole, 0.5));
  fmt::print("frame_p99 {}\n", Quantile(times, &FrameTime::whole, 0.99));
  fmt::print("peak_memory {}\n", PeakMemory());
}

void MeasureSoak() {
  constexpr int kSceneChanges = 200;
  constexpr int kWarmUpRounds = 2;
  TimedGame game(OptionsFor("pc"));
  const auto printHeap = [&](std::string_view label) {
    RequireTheGameRunning();
    fmt::print("{} {}\n", label, HeapInUse(game));
  };
  ReachAMenu(game);
  game.drawEvery = 5;
  // Lets what is allocated once and then kept settle before the first figure, so that it does not
  // look like growth.
  EnterEveryScenario(game, kWarmUpRounds);
  printHeap("before_scene_changes");
  // With five scenarios this is 40 rounds, which makes the 200 changes.
  EnterEveryScenario(game, kSceneChanges / Scenarios().size());
  printHeap("after_scene_changes");

  // One picture for every two seconds of game time.
  game.drawEvery = 120;
  game.Execute("load skyhook_playing");
  // The scene's loading and first minute come before the first figure, so the two differ only by
  // the hour.
  game.RunFrames(kFramesPerMinute);
  printHeap("before_an_hour");
  game.RunFrames(60 * kFramesPerMinute);
  printHeap("after_an_hour");
}

}  // namespace skyhook
