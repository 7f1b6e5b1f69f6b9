/*
 * Applies a cell to a list of sound sources gathered from the object and its children. The list is
 * built in `Prepare` at each enable, together with the volume each source has at that moment, and
 * `Apply` walks it through the `ApplyTo` of the concrete binding. Playing replaces that walk with
 * a choice of source, and keeps its place in the list between notifications.
 */
#include "cubby/bindings/audio_bindings.h"

#include "engine/base/random.h"

namespace skyhook {

void AudioBinding::Prepare() {
  // Without this, enabling again would list the same sources twice.
  sources_.clear();
  for (AudioSource* audio : Object().GetComponentsInChildren<AudioSource>()) {
    sources_.push_back({audio, audio->Volume()});
  }
}

void AudioBinding::Apply() {
  for (const Source& source : sources_) {
    // A source can vanish after the list was built, so each is checked before use.
    if (source.audio) ApplyTo(source);
  }
}

void CBAudioVolume::Describe(Fields<CBAudioVolume>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("DisregardInitialVolume", &CBAudioVolume::DisregardInitialVolume);
}

void CBAudioVolume::ApplyTo(const Source& source) const {
  // A source that had volume 0.5 gets 0.25 from a cell at 0.5, or 0.5 with
  // `DisregardInitialVolume`.
  source.audio->SetVolume(cubby->fValue() * (DisregardInitialVolume ? 1 : source.initialVolume));
}

void CBAudioPlay::Describe(Fields<CBAudioPlay>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("Strategy", &CBAudioPlay::Strategy);
}

void CBAudioPlay::Prepare() {
  AudioBinding::Prepare();
  // The position outlives a disable, but the new list may be shorter: position 3 with two sources
  // goes back to 0.
  if (next_ >= sources_.size()) next_ = 0;
  if (Strategy == PlayStrategy::SHUFFLE) Random::Shuffle(sources_);
}

void CBAudioPlay::Apply() {
  // Also keeps the pick below from an empty list and the modulo from a division by zero.
  if (sources_.empty()) return;
  if (Strategy == PlayStrategy::ALLATONCE) return AudioBinding::Apply();
  if (Strategy == PlayStrategy::RANDOM) return ApplyTo(Random::Pick(sources_));

  ApplyTo(sources_[next_]);
  next_ = (next_ + 1) % sources_.size();
  // With three sources the position runs 1, 2, 0, and the return to 0 ends the round. Shuffling
  // only then lets each source have its turn before the order changes.
  if (next_ == 0 && Strategy == PlayStrategy::SHUFFLE) Random::Shuffle(sources_);
}

void CBAudioPlay::ApplyTo(const Source& source) const {
  if (source.audio) source.audio->Play();
}

}  // namespace skyhook
