#pragma once

#include <utility>
#include <vector>

#include "drive/driver.h"
#include "engine/graphics/game_window.h"

namespace skyhook {

/// The game in its window as a player has it, but driven, unpaced, and with every frame finished and timed.
class TimedGame : public Driver {
 public:
  /// In milliseconds.
  struct FrameTime {
    double simulate;
    double whole;
  };

  explicit TimedGame(const GameOptions& options);

  /// The times of the frames since the last call.
  std::vector<FrameTime> TakeTimes() { return std::exchange(times_, {}); }

  /// Draws only one frame in so many, to get through much game time.
  int drawEvery = 1;

 private:
  void RunFrame(Engine& engine) override;

  GameWindow window_;
  std::vector<FrameTime> times_;
};

}  // namespace skyhook
