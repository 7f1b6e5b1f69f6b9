/*
 * Plays one clip and keeps track of its position by the clock, whether or not a mixer is
 * connected. The position is a mark plus the time since then multiplied by the pitch, and setters
 * that alter this sum move the mark first. A voice number of 0 means that the mixer plays nothing
 * for this source.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"

namespace skyhook {
namespace {

constexpr float kMaxPitch = 3;

/// Keeps a value within 0..high. One that is not a number becomes 0, as it would spoil the whole mix.
float Limit(float value, float high) { return value > 0 ? std::min(value, high) : 0; }

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Add("clip", &AudioSource::clip_);
  fields.Add("volume", &AudioSource::volume_);
  fields.Add("pitch", &AudioSource::pitch_);
  fields.Add("loop", &AudioSource::loop_);
  fields.Add("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::PlayOnce(Asset<AudioClip> clip, float volume) {
  AudioSource& source = SceneObject::Create("One-shot sound").AddComponent<AudioSource>();
  source.SetClip(std::move(clip));
  source.SetVolume(volume);
  source.Play();
  // The routine removes the object once the sound ends. With a null clip Play never starts, so it
  // finds nothing to wait for.
  source.Run(source.DestroyWhenOver());
}

Routine AudioSource::DestroyWhenOver() {
  while (IsPlaying()) co_await NextFrame();
  Destroy(Object());
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
  // Setting the same clip again lets it play on.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Limit(volume, 1);
  UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
  // Marked under the old pitch. After 2 seconds at pitch 1, a change to 2 would otherwise move the
  // position to 4.
  MarkPosition();
  pitch_ = Limit(pitch, kMaxPitch);
  UpdateVoice();
}

void AudioSource::SetLoop(bool loop) {
  // A 3-second loop after 7 seconds is at 1. Without the mark, turning the loop off would put it
  // at 7, past the end.
  MarkPosition();
  loop_ = loop;
  UpdateVoice();
}

void AudioSource::Play() {
  // Comes before the test, so a Play that is refused still ends the old sound.
  Stop();
  if (!clip_ || !Enabled() || !Object().IsActive() || IsDestroyed()) return;
  started_ = true;
  markedPosition_ = 0;
  markedAt_ = Clock::PreciseUnscaledTime();
  if (Mixer* mixer = Audio::ConnectedMixer()) voice_ = mixer->Start(clip_, CurrentPlayback());
}

void AudioSource::Stop() {
  if (Mixer* mixer = Audio::ConnectedMixer(); mixer && voice_) mixer->Stop(voice_);
  started_ = false;
  voice_ = 0;
}

// Play sets started_ only with a clip, so the clip is not read when null. A loop's position stays
// below the length, so it plays until stopped.
bool AudioSource::IsPlaying() const { return started_ && Position() < clip_->Length(); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

double AudioSource::Position() const {
  const double position = markedPosition_ + (Clock::PreciseUnscaledTime() - markedAt_) * CurrentPlayback().pitch;
  return loop_ ? std::fmod(position, clip_->Length()) : position;
}

void AudioSource::MarkPosition() {
  // A sound that has run out is settled as over here, so a later change of pitch or loop cannot
  // revive it.
  started_ = IsPlaying();
  if (!started_) return;
  markedPosition_ = Position();
  markedAt_ = Clock::PreciseUnscaledTime();
}

// Values from a data file have not been through the setters.
Playback AudioSource::CurrentPlayback() const { return {Limit(volume_, 1), Limit(pitch_, kMaxPitch), loop_}; }

void AudioSource::UpdateVoice() const {
  if (Mixer* mixer = Audio::ConnectedMixer(); mixer && voice_) mixer->Change(voice_, CurrentPlayback());
}

}  // namespace skyhook
