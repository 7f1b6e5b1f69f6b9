/*
 * Holds lists of voice clips as plain data on components, and describes each list by name to the
 * engine's field system. The components play nothing themselves.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace skyhook {

/// What mission control may say at each event of a mission, for `AUDIO::PlayRandom`.
class AudioVoiceSchedule : public Component {
 public:
  // The name strings are separate from the members: renaming a member leaves its string as it was,
  // and a new list needs a line here to be described.
  static void Describe(Fields<AudioVoiceSchedule>& fields) {
    fields.Add("MissionStart", &AudioVoiceSchedule::MissionStart);
    fields.Add("MissionComplete", &AudioVoiceSchedule::MissionComplete);
    fields.Add("MissionFailed", &AudioVoiceSchedule::MissionFailed);
    fields.Add("LandedReadyToPickUp", &AudioVoiceSchedule::LandedReadyToPickUp);
    fields.Add("ReadyForDeparure", &AudioVoiceSchedule::ReadyForDeparure);
    fields.Add("LoadingInterrupted", &AudioVoiceSchedule::LoadingInterrupted);
  }

  // A list may be empty, in which case PlayRandom stays silent for that event.
  std::vector<Asset<AudioClip>> MissionStart;
  std::vector<Asset<AudioClip>> MissionComplete;
  std::vector<Asset<AudioClip>> MissionFailed;
  std::vector<Asset<AudioClip>> LandedReadyToPickUp;
  std::vector<Asset<AudioClip>> ReadyForDeparure;
  std::vector<Asset<AudioClip>> LoadingInterrupted;
};

/// What mission control may say when a lesson is passed.
class AudioVoiceTutorialSuccess : public Component {
 public:
  static void Describe(Fields<AudioVoiceTutorialSuccess>& fields) {
    fields.Add("TutorialSuccess", &AudioVoiceTutorialSuccess::TutorialSuccess);
  }

  std::vector<Asset<AudioClip>> TutorialSuccess;
};

}  // namespace skyhook
