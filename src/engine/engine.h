#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/clock.h"
#include "engine/platform/application.h"

namespace skyhook {

/// All that a run takes from outside, apart from input.
struct EngineSettings {
  std::filesystem::path profile;
  std::vector<std::filesystem::path> extraData;  ///< mounted over data/
  int width = 1280;
  int height = 720;
  uint64_t seed = 0;
  std::optional<DateTime> date;  ///< stands in for the machine's calendar
  Platform platform = Platform::Linux;
  bool editor = false;
};

/// The engine's life: starting, the order of a frame, and quitting. There is one at a time, and it needs no window.
class Engine {
 public:
  /// Throws when the game cannot run, with a message for the player.
  explicit Engine(const EngineSettings& settings);
  Engine(const Engine&) = delete;
  ~Engine();

  /// `present` is called when the frame's picture is ready to be drawn.
  void RunFrame(float realSeconds, const std::function<void()>& present = {});
};

}  // namespace skyhook
