#include "app/play.h"

#include <thread>

#include "engine/graphics/display.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/sound_device.h"
#include "engine/platform/window.h"

namespace skyhook {

void Play(const GameOptions& options) {
  Game game(options);
  Window window(options.engine.width, options.engine.height, options.fullscreen);
  Display display;
  display.ReportGraphicsCard();
  const SoundDevice sound;

  const auto present = [&] {
    if (window.IsVisible() && display.Draw()) window.Present();
  };

  FramePacer pacer(std::chrono::steady_clock::now());
  while (!Application::QuitRequested()) {
    const FramePacer::Frame frame = pacer.Next(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frame.start);
    window.PumpEvents();
    game.RunFrame(frame.seconds, present);
  }
}

}  // namespace skyhook
