#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

/// The game's sound effects and spoken lines. Nothing sounds while the effect step is 0.
namespace skyhook::AUDIO {

/// Plays "Sounds/" + `name` at the effect volume times `volume`, and returns the object of its source. Each name has
/// one source, kept across scene loads: playing a name again cuts it off, while different names overlap.
SceneObject& Play(std::string_view name, bool looping, float volume);

void PlayAccept();
void PlayCancel();
void PlayDenied();
void PlayBumpVelocity(float relativeVelocity);
void CM_PlayCargoPickup();
void CM_PlayCompleteLevel(bool perfect);

/// Speaks one of `clips`, cutting off the line before it. The line ends with the main camera.
void PlayRandom(const std::vector<Asset<AudioClip>>& clips, float volume);

/// Makes the sources of the flight sounds in the active scene. Without them the four calls below do nothing.
void InitForScene();
void SetWarning(bool on);
void SetEngineLevel(float level);
void PlayBoom();
void PlayBoardingChirp();

/// Destroys the sources that `Play` has made.
void Purge();

}  // namespace skyhook::AUDIO
