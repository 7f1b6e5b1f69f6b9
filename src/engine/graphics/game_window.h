#pragma once

#include <future>
#include <memory>

#include "engine/graphics/display.h"
#include "engine/platform/sound_device.h"
#include "engine/platform/window.h"

namespace skyhook {

/// The game's window, with the display that draws into it and the sound. Loading the graphics driver and building the
/// display take some 70 ms, so they happen on a thread of their own while the game runs its first frames, which have
/// nothing to show yet; `Device` learns of the graphics card as soon as the window is open. The sound starts with the
/// first picture.
class GameWindow {
 public:
  /// Throws a `WindowError` at once where there is no display.
  GameWindow(int width, int height, bool fullscreen);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  /// Passes on what has happened in the window since the last call, once it is open. Throws a `WindowError` when it
  /// could not open.
  void PumpEvents();

  /// Draws the game as it is now and shows it, and tells whether it did. A picture with something in it waits for the
  /// window to open, and is left undrawn if the window opens at another size; nothing is drawn while the window is
  /// minimised, or while the launch shows nothing.
  bool Present();

  /// Returns once all that has been drawn is really done, so that it can be timed.
  void Finish() const;

 private:
  struct Opened {
    WindowSurface surface;
    std::unique_ptr<Display> display;
  };

  /// Waits for the opening to end, and takes the window over on the calling thread.
  void TakeOver();

  std::future<Opened> opening_;
  // In the order in which they must go.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<SoundDevice> sound_;
  int picturesShown_ = 0;
};

}  // namespace skyhook
