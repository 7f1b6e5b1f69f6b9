#pragma once

#include <SDL2/SDL.h>

#include "engine/platform/sdl_subsystem.h"

namespace skyhook {

/// Turns SDL's input events into the engine's, and opens controllers as they are plugged in.
class SdlInput {
 public:
  explicit SdlInput(SDL_Window* window);

  void Handle(const SDL_Event& event);

 private:
  void PostMousePosition(int x, int y) const;

  SDL_Window* window_;
  SdlSubsystem controllers_{SDL_INIT_GAMECONTROLLER};
};

}  // namespace skyhook
