#pragma once

#include <vector>

#include "engine/graphics/particle_emitter.h"

namespace skyhook {

/// Has its emitters snort a puff of smoke every few seconds.
class NostrilSmokeBurstController : public Component {
 public:
  static void Describe(Fields<NostrilSmokeBurstController>& fields);

  /// Starts the wait for the next puff anew.
  void ReloadNostrils();

  std::vector<Ref<ParticleEmitter>> NostrilSmokeParticleSystems;
  /// Seconds until the next puff; below 0 none comes.
  float WaitForSmoke = 0;

 private:
  void OnStart() override { ReloadNostrils(); }
  void OnFrame() override;
};

}  // namespace skyhook
