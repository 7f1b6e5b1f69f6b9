#pragma once

#include <memory>
#include <stdexcept>

namespace skyhook {

/// There is no display, or no OpenGL ES 3 on it. The message is one line, fit for the player.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An OpenGL ES 3 context, current for as long as this exists, that needs no display and takes no input. Its own
/// framebuffer is of no use: draw into a framebuffer object. The constructor throws a `WindowError`.
class OffscreenContext {
 public:
  OffscreenContext();
  ~OffscreenContext();

 private:
  std::unique_ptr<class GlSurface> surface_;
};

/// The game's window, with an OpenGL ES 3 context that is current for as long as it exists. It keeps `Screen` up to
/// date and feeds `Input`. The constructor throws a `WindowError`.
class Window {
 public:
  Window(int width, int height, bool fullscreen);
  ~Window();

  /// Passes on what has happened since the last call. Closing the window, SIGINT and SIGTERM ask the game to quit.
  void PumpEvents();

  /// False while the window is minimised, when there is no need to draw.
  bool IsVisible() const;

  /// Shows what has been drawn.
  void Present();

 private:
  void MatchDisplay();
  void MatchSize();

  std::unique_ptr<class GlSurface> surface_;
  std::unique_ptr<class SdlInput> input_;
};

}  // namespace skyhook
