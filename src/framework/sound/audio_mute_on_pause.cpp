/*
 * Checks the pause state every frame, but sets the listener's volume, 0 or 1, only when it differs
 * from the last.
 */
#include "framework/sound/audio_mute_on_pause.h"

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"

namespace skyhook {

void AudioMuteOnPause::OnCreate() { Scenes::KeepAcrossLoads(Object()); }

void AudioMuteOnPause::OnFrame() {
  const float volume = Clock::IsPaused() ? 0 : 1;
  if (volume == lastVolume_) return;
  Audio::SetListenerVolume(volume);
  lastVolume_ = volume;
}

}  // namespace skyhook
