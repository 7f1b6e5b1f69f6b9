#pragma once

namespace skyhook {

class Mixer;

/// What all sound has in common. Nothing here is positional: every source is heard alike from anywhere.
namespace Audio {

/// A factor on everything that is heard, 0 to 1.
float ListenerVolume();
void SetListenerVolume(float volume);

/// For the sound device, whose mixer gets the voices from now on. With null the sources run as mere state.
void ConnectMixer(Mixer* mixer);
Mixer* ConnectedMixer();

}  // namespace Audio

void RegisterAudio();

}  // namespace skyhook
