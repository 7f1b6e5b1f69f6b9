/*
 * Times each frame as a whole and its drawing apart, with the picture finished inside the measured
 * span.
 */
#include "bench/timed_game.h"

#include "bench/stopwatch.h"

namespace skyhook {

TimedGame::TimedGame(const GameOptions& options)
    : Driver(options), window_(options.engine.width, options.engine.height, false) {}

void TimedGame::RunFrame(Engine& engine) {
  const Stopwatch frame;
  double drawing = 0;
  window_.PumpEvents();
  engine.RunFrame(Clock::kFrameSeconds, [&] {
    if (Clock::FrameCount() % drawEvery != 0) return;
    const Stopwatch picture;
    if (window_.Present()) window_.Finish();
    drawing = picture.Milliseconds();
  });
  const double whole = frame.Milliseconds();
  // A frame of 10 ms with 4 of drawing simulates for 6; one left undrawn counts wholly as
  // simulation.
  times_.push_back({whole - drawing, whole});
}

}  // namespace skyhook
