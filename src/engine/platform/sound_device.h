#pragma once

#include <cstdint>
#include <memory>

namespace skyhook {

class Mixer;

/// Plays what a mixer mixes, from a thread of its own. Where there is no device it warns, and the game runs silent.
class SoundDevice {
 public:
  /// The mixer has to outlive the device.
  explicit SoundDevice(Mixer& mixer);
  ~SoundDevice();

  bool IsOpen() const { return id_ != 0; }

 private:
  std::unique_ptr<class SdlSubsystem> audio_;
  uint32_t id_ = 0;
};

}  // namespace skyhook
