#pragma once

#include <memory>
#include <stdexcept>

namespace skyhook {

/// There is no display, or no OpenGL ES 3 on it. The message is one line, fit for the player.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A window and its OpenGL ES 3 context, opened in two steps. The first is quick and tells at once where there is no
/// display. The second loads the graphics driver, which takes tens of milliseconds, so it may run on a thread of its
/// own while the game runs its first frames: SDL's video on Linux asks only that one thread at a time use it. A
/// `Window` takes the surface over.
class WindowSurface {
 public:
  /// Starts SDL's video. Throws a `WindowError`.
  WindowSurface(int width, int height, bool fullscreen);
  WindowSurface(WindowSurface&&) noexcept;
  ~WindowSurface();

  /// Opens the window and its context, which is then current on the calling thread. Throws a `WindowError`, and then
  /// SDL keeps nothing more for the calling thread, as after `Release`.
  void Open();
  /// Leaves the context current on no thread, so that another can take it, and lets go of what SDL keeps for the
  /// calling thread, which would otherwise stay behind when that thread ends.
  void Release();

 private:
  friend class Window;
  std::unique_ptr<class GlSurface> surface_;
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
/// date and feeds `Input`.
class Window {
 public:
  /// Makes the context of an open surface current on the calling thread.
  explicit Window(WindowSurface surface);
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
