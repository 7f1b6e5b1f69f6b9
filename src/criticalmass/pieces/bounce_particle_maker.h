#pragma once

#include <vector>

#include "engine/graphics/particle_emitter.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Throws sparks wherever the rocket or a payload knocks against something. It lives in a scene of its own.
class BounceParticleMaker : public Component {
 public:
  static constexpr std::string_view s_SceneName = "BounceParticleMaker";

  /// Does nothing while there is no maker.
  static void BounceImpactAt(Vec3 point);
  static void Describe(Fields<BounceParticleMaker>& fields) { fields.Add("ps1", &BounceParticleMaker::ps1); }

  void AddImpactPoint(Vec3 point) { impactPoints_.push_back(point); }

  Ref<ParticleEmitter> ps1;

 private:
  void OnCreate() override { instance_ = this; }
  void OnFrame() override;

  static inline Ref<BounceParticleMaker> instance_;

  std::vector<Vec3> impactPoints_;
};

}  // namespace skyhook
