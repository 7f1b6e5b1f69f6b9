/*
 * Opens SDL's audio output and lets its callback pull float samples out of the mixer; without a
 * device the id stays 0, and the mixer is not connected to `Audio`.
 */
#include "engine/platform/sound_device.h"

#include <SDL2/SDL.h>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/sdl_subsystem.h"

namespace skyhook {
namespace {

/// 23 ms: short enough for an engine to answer its key, long enough to ride out a busy machine.
constexpr Uint16 kBufferFrames = 1024;

void FillBuffer(void* mixer, Uint8* bytes, int byteCount) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), byteCount / sizeof(float)});
}

}  // namespace

SoundDevice::SoundDevice() : audio_(std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO)) {
  SDL_AudioSpec format{};
  format.freq = Mixer::kSampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = Mixer::kChannels;
  format.samples = kBufferFrames;
  format.callback = FillBuffer;
  format.userdata = &mixer_;

  if (audio_->Started()) id_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (id_ != 0) {
    Audio::ConnectMixer(&mixer_);
    // A device opens paused, so the callback first runs after this call, when the mixer is already
    // connected.
    SDL_PauseAudioDevice(id_, 0);
  } else {
    Log::Warning("Playing without sound: {}", SDL_GetError());
  }
}

SoundDevice::~SoundDevice() {
  if (id_ == 0) return;
  Audio::ConnectMixer(nullptr);
  // Closing waits for a running callback to end, so none can touch `mixer_` once it is destroyed.
  SDL_CloseAudioDevice(id_);
}

}  // namespace skyhook
