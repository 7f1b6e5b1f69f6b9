#include "engine/audio/mixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/ogg_decoder.h"

namespace skyhook {
namespace {

constexpr float kGlideSeconds = 0.005f;

/// A clip's frames: from its samples where it holds them whole, and else from its file as it plays.
class ClipFrames {
 public:
  explicit ClipFrames(const AudioClip& clip) : whole_(clip.Whole()) {
    if (!whole_) stream_.emplace(clip.File());
  }

  bool IsOpen() const { return whole_ || stream_->IsOpen(); }
  int SampleRate() const { return whole_ ? whole_->sampleRate : stream_->SampleRate(); }

  /// The next left and right samples, which are alike in a mono sound; nothing at the end.
  std::optional<Vec2> Next() {
    if (!whole_) return stream_->Next();
    const std::vector<std::int16_t>& samples = whole_->samples;
    const size_t channels = whole_->channels;
    if (next_ + channels > samples.size()) return std::nullopt;
    const auto at = [&](size_t channel) {
      constexpr float kFullScale = 32768;
      return samples[next_ + std::min(channel, channels - 1)] / kFullScale;
    };
    const Vec2 frame(at(0), at(1));
    next_ += channels;
    return frame;
  }

  void Rewind() {
    if (whole_) {
      next_ = 0;
    } else {
      stream_->Rewind();
    }
  }

 private:
  std::shared_ptr<const DecodedSound> whole_;
  std::optional<OggDecoder> stream_;
  size_t next_ = 0;
};

}  // namespace

/// One clip on its way through the mixer, resampled by interpolating between neighbouring frames.
class Mixer::Voice {
 public:
  /// A clip whose file has gone or changed since it was loaded, or that looked whole but proves undecodable, is silent.
  Voice(Asset<AudioClip> clip, const Playback& playback)
      : clip_(std::move(clip)), frames_(*clip_), playback_(playback), exhausted_(!frames_.IsOpen()) {}

  void Change(const Playback& playback) { playback_ = playback; }
  void Stop() { stopping_ = true; }
  bool HasEnded() const { return exhausted_ || (stopping_ && gain_.value_or(0) == 0); }

  void AddTo(std::span<float> samples, float masterVolume) {
    if (exhausted_) return;
    const float targetGain = stopping_ ? 0 : playback_.volume * masterVolume;
    float gain = gain_.value_or(targetGain);
    if (targetGain != glideTarget_) {
      glideTarget_ = targetGain;
      glideStep_ = std::abs(targetGain - gain) / (kGlideSeconds * kSampleRate);
    }
    const double stride = static_cast<double>(playback_.pitch) * frames_.SampleRate() / kSampleRate;
    for (size_t i = 0; i + 1 < samples.size() && CatchUp(); i += kChannels) {
      gain = MoveTowards(gain, targetGain, glideStep_);
      const Vec2 frame = Lerp(behind_, ahead_, static_cast<float>(phase_)) * gain;
      samples[i] += frame.x;
      samples[i + 1] += frame.y;
      phase_ += stride;
    }
    gain_ = gain;
  }

 private:
  /// Decodes until the play position lies between `behind_` and `ahead_`. False at the end of the clip.
  bool CatchUp() {
    for (; phase_ >= 1 && !exhausted_; phase_ -= 1) {
      std::optional<Vec2> next = frames_.Next();
      if (!next && playback_.loop) {
        frames_.Rewind();
        next = frames_.Next();
      }
      exhausted_ = !next;
      behind_ = std::exchange(ahead_, next.value_or(Vec2(0)));
    }
    return !exhausted_;
  }

  Asset<AudioClip> clip_;
  ClipFrames frames_;
  Playback playback_;

  Vec2 behind_{0};
  Vec2 ahead_{0};
  double phase_ = 2;  ///< frames past `behind_`; the first two are still to be decoded

  std::optional<float> gain_;  ///< none until the voice is first heard, which is at once at its full volume
  float glideTarget_ = 0;
  float glideStep_ = 0;
  bool stopping_ = false;
  bool exhausted_ = false;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer::VoiceId Mixer::Start(Asset<AudioClip> clip, const Playback& playback) {
  auto voice = std::make_unique<Voice>(std::move(clip), playback);
  const std::lock_guard lock(mutex_);
  voices_[++lastId_] = std::move(voice);
  return lastId_;
}

void Mixer::Change(VoiceId id, const Playback& playback) {
  const std::lock_guard lock(mutex_);
  if (const auto found = voices_.find(id); found != voices_.end()) found->second->Change(playback);
}

void Mixer::Stop(VoiceId id) {
  const std::lock_guard lock(mutex_);
  const auto found = voices_.find(id);
  if (found == voices_.end()) return;
  found->second->Stop();
  if (found->second->HasEnded()) voices_.erase(found);
}

void Mixer::SetMasterVolume(float volume) {
  const std::lock_guard lock(mutex_);
  masterVolume_ = volume;
}

void Mixer::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  const std::lock_guard lock(mutex_);
  for (auto& [id, voice] : voices_) voice->AddTo(samples, masterVolume_);
  std::erase_if(voices_, [](const auto& entry) { return entry.second->HasEnded(); });
  for (float& sample : samples) sample = Clamp(sample, -1, 1);
}

}  // namespace skyhook
