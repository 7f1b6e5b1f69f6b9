#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/mixer.h"

namespace skyhook {

/// Plays the game's sound, from a thread of its own. Where there is no device it warns, and the game runs silent.
class SoundDevice {
 public:
  SoundDevice();
  ~SoundDevice();

 private:
  Mixer mixer_;
  std::unique_ptr<class SdlSubsystem> audio_;
  uint32_t id_ = 0;
};

}  // namespace skyhook
