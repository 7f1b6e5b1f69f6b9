/*
 * Builds the game and its window, then runs paced frames until a quit is requested.
 */
#include "app/play.h"

#include <thread>

#include "engine/graphics/game_window.h"
#include "engine/platform/frame_pacer.h"

namespace skyhook {

void Play(const GameOptions& options) {
  // Built before the window, so a failure such as an unknown scene is thrown before a window
  // opens.
  Game game(options);
  GameWindow window(options.engine.width, options.engine.height, options.fullscreen);

  FramePacer pacer(std::chrono::steady_clock::now());
  while (!Application::QuitRequested()) {
    const FramePacer::Frame frame = pacer.Next(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frame.start);
    window.PumpEvents();
    game.RunFrame(frame.seconds, [&] { window.Present(); });
  }
}

}  // namespace skyhook
