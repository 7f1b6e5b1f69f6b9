#pragma once

#include <vector>

#include "cubby/bindings/cubby_binding.h"
#include "engine/audio/audio_source.h"

namespace skyhook {

/// The base of a binding that drives the sound sources which are active at and below its object when it is enabled.
class AudioBinding : public CubbyBinding {
 protected:
  struct Source {
    Ref<AudioSource> audio;
    float initialVolume;
  };

  using CubbyBinding::CubbyBinding;

  void Prepare() override;

  /// Calls `ApplyTo` with each source.
  void Apply() override;

  std::vector<Source> sources_;

 private:
  virtual void ApplyTo(const Source& source) const = 0;
};

/// Sets the pitch to the float view.
class CBAudioPitch : public AudioBinding {
 public:
  CBAudioPitch() : AudioBinding(Initially::AtStart) {}

 private:
  void ApplyTo(const Source& source) const override { source.audio->SetPitch(cubby->fValue()); }
};

/// Loops while the cell is true.
class CBAudioSetLoop : public AudioBinding {
 public:
  CBAudioSetLoop() : AudioBinding(Initially::AtStart) {}

 private:
  void ApplyTo(const Source& source) const override { source.audio->SetLoop(cubby->bValue()); }
};

/// Stops at every notification.
class CBAudioStop : public AudioBinding {
 public:
  CBAudioStop() : AudioBinding(Initially::Never) {}

 private:
  void ApplyTo(const Source& source) const override { source.audio->Stop(); }
};

/// Sets the volume to the float view times the volume that the source had when the binding was enabled.
class CBAudioVolume : public AudioBinding {
 public:
  static void Describe(Fields<CBAudioVolume>& fields);

  CBAudioVolume() : AudioBinding(Initially::AtStart) {}

  bool DisregardInitialVolume = false;

 private:
  void ApplyTo(const Source& source) const override;
};

/// Plays one of the sources, or all of them, at every notification.
class CBAudioPlay : public AudioBinding {
 public:
  enum class PlayStrategy { RANDOM, SEQUENCE, ALLATONCE, SHUFFLE };

  static void Describe(Fields<CBAudioPlay>& fields);

  CBAudioPlay() : AudioBinding(Initially::Never) {}

  PlayStrategy Strategy = PlayStrategy::RANDOM;

 private:
  void Prepare() override;
  void Apply() override;
  void ApplyTo(const Source& source) const override;

  size_t next_ = 0;
};

ENUM_NAMES(CBAudioPlay::PlayStrategy, RANDOM, SEQUENCE, ALLATONCE, SHUFFLE)

}  // namespace skyhook
