/*
 * Keeps the one listener volume and the connected mixer, which audio sources ask for whenever they
 * start, change or stop a voice.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"

namespace skyhook {
namespace {

float listenerVolume = 1;
Mixer* connectedMixer = nullptr;

}  // namespace

float Audio::ListenerVolume() { return listenerVolume; }

void Audio::SetListenerVolume(float volume) {
  listenerVolume = Clamp01(volume);
  if (connectedMixer) connectedMixer->SetMasterVolume(listenerVolume);
}

void Audio::ConnectMixer(Mixer* mixer) {
  connectedMixer = mixer;
  // Hands the stored volume to the new mixer, so a volume set while none was connected still takes
  // effect.
  SetListenerVolume(listenerVolume);
}

Mixer* Audio::ConnectedMixer() { return connectedMixer; }

void RegisterAudio() {
  RegisterResourceKinds<AudioClip>();
  RegisterComponents<AudioSource>();
}

}  // namespace skyhook
