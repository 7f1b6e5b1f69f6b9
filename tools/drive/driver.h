#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/base/files.h"

namespace skyhook {

/// The game without a window, stepped by commands. docs/driver.md lists them.
class Driver {
 public:
  /// Without a profile in `options` it plays on an empty temporary one.
  explicit Driver(GameOptions options);
  virtual ~Driver() = default;

  /// Carries out one command and gives its answer as a line of JSON. A command that is wrong or fails throws.
  std::string Execute(std::string_view line);

  /// Runs frames of exactly 1/60 s; none run once the game has quit.
  void RunFrames(int count);

  /// Runs frames until `condition` holds, and throws, naming what was `awaited`, when it takes too long.
  void RunUntil(const std::function<bool()>& condition, std::string_view awaited);

 private:
  virtual void RunFrame(Engine& engine) { engine.RunFrame(Clock::kFrameSeconds); }

  std::optional<TemporaryFolder> temporaryProfile_;
  std::optional<Game> game_;
};

}  // namespace skyhook
