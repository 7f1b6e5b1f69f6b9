#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"

namespace skyhook {

/// How a clip is played.
struct Playback {
  float volume = 1;  ///< a plain factor, 0 to 1
  float pitch = 1;   ///< a factor on the speed
  bool loop = false;
};

/// Adds up the clips that are sounding. The game's thread starts, changes and stops voices, and the sound device's
/// thread calls `Mix`. Volumes glide for a few milliseconds, so that no change and no stop clicks.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  /// No voice has the id 0, and none is used twice. Calls for a voice that has ended do nothing.
  using VoiceId = uint64_t;

  Mixer();
  ~Mixer();

  VoiceId Start(Asset<AudioClip> clip, const Playback& playback);
  void Change(VoiceId id, const Playback& playback);
  void Stop(VoiceId id);
  void SetMasterVolume(float volume);

  /// Fills `samples` with the next frames, left and right in turn, within -1..1.
  void Mix(std::span<float> samples);

 private:
  class Voice;

  std::mutex mutex_;
  std::map<VoiceId, std::unique_ptr<Voice>> voices_;
  VoiceId lastId_ = 0;
  float masterVolume_ = 1;
};

}  // namespace skyhook
