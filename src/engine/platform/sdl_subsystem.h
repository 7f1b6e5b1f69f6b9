#pragma once

#include <SDL2/SDL.h>

namespace skyhook {

/// Keeps a part of SDL started for as long as it exists. When the start fails, `SDL_GetError` tells why.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(flags), started_(SDL_InitSubSystem(flags) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  ~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  bool Started() const { return started_; }

 private:
  Uint32 flags_;
  bool started_;
};

}  // namespace skyhook
