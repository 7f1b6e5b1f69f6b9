#pragma once

#include "framework/sound/audio.h"
#include "framework/sound/voice_lines.h"
#include "rescue/state/flight_state.h"

namespace skyhook {

/// Has mission control say one of an event's lines, if the scene has a voice schedule.
inline void SayOneOf(std::vector<Asset<AudioClip>> AudioVoiceSchedule::*lines) {
  if (STATE::AVS) AUDIO::PlayRandom((*STATE::AVS).*lines, STATE::MasterVoiceVolume);
}

}  // namespace skyhook
