#pragma once

#include "engine/graphics/particle_emitter.h"
#include "engine/scene/component.h"

namespace skyhook {

/// A craft that the mouse turns and tips, and that thrusts along its own axis while the button is held.
class ZarchFly3 : public Component {
 public:
  static constexpr float PowerSnappiness = 5;  ///< power a second

  static void Describe(Fields<ZarchFly3>& fields);

  /// The child that pitches; the thrust is along its y axis.
  Ref<SceneObject> Pivot;
  /// The exhaust. The rate that it is placed with is the one for a power of 1.
  Ref<ParticleEmitter> EnginePS;

  float heading = 0;
  float pitch = 0;
  /// The thrust in weights of the craft, from 0 to 2.
  float power = 0;

 private:
  void OnStart() override { baseRate_ = EnginePS->rate; }
  void OnFrame() override;
  void OnPhysicsStep() override;

  float baseRate_ = 0;
};

}  // namespace skyhook
