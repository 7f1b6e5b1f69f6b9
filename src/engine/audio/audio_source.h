#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Plays one clip at a time, until it is stopped, disabled or destroyed. Sound runs on while the game is paused.
class AudioSource : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  /// Plays `clip` on an object of its own in the active scene, which goes when the clip is over.
  static void PlayOnce(Asset<AudioClip> clip, float volume = 1);

  const Asset<AudioClip>& Clip() const { return clip_; }

  /// Another clip stops the one that is playing.
  void SetClip(Asset<AudioClip> clip);

  /// From 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  /// A factor on the speed, from 0 to 3.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);

  bool Loop() const { return loop_; }
  void SetLoop(bool loop);

  /// Starts from the beginning. Does nothing without a clip, or while disabled or inactive.
  void Play();
  void Stop();

  /// Goes by the game's unscaled clock, never by the sound device.
  bool IsPlaying() const;

  bool playOnEnable = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Routine DestroyWhenOver();

  /// Seconds into the clip.
  double Position() const;

  /// Fixes the position reached, before the speed or the looping changes.
  void MarkPosition();

  Playback CurrentPlayback() const;
  void UpdateVoice() const;

  Asset<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;

  bool started_ = false;
  double markedPosition_ = 0;
  double markedAt_ = 0;
  Mixer::VoiceId voice_ = 0;
};

}  // namespace skyhook
