/*
 * Enters the five sound components in the component registry with one call; a new one must be
 * added to the list to be registered here.
 */
#include "framework/sound/register_sound.h"

#include "engine/scene/component_registry.h"
#include "framework/sound/asset_preloader.h"
#include "framework/sound/audio_mute_on_pause.h"
#include "framework/sound/button_audio_play_accept.h"
#include "framework/sound/voice_lines.h"

namespace skyhook {

void RegisterSound() {
  RegisterComponents<AssetPreloader, AudioMuteOnPause, AudioVoiceSchedule, AudioVoiceTutorialSuccess,
                     ButtonAudioPlayAccept>();
}

}  // namespace skyhook
