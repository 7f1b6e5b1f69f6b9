#pragma once

#include <memory>

#include "engine/graphics/picture.h"
#include "engine/graphics/texture.h"
#include "engine/platform/device.h"

namespace skyhook {

/// Draws the game through the GL context that is current; it must go before that context does.
class Display {
 public:
  /// Throws when the graphics driver cannot do what the game needs.
  Display();
  ~Display();

  /// Those of the context that is current.
  static Device::GraphicsFacts GraphicsCard();

  /// Draws the picture into the window's framebuffer, and tells whether it did: until the game first shows something,
  /// a frame with nothing in it is left undrawn.
  bool Draw(Picture picture);

  /// Returns once all that has been drawn is really done, so that it can be timed.
  void Finish() const;

  /// The game as it is now, with smoothed edges. Without a display it opens a hidden context for the purpose, and
  /// throws when there is none to be had.
  static Texture Screenshot();

 private:
  struct Workings;
  std::unique_ptr<Workings> workings_;
};

}  // namespace skyhook
