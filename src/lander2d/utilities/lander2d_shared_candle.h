#pragma once

#include <vector>

#include "engine/graphics/particle_emitter.h"

namespace skyhook {

/// The one engine flame, which is lent to whichever lander is flying. The mode can be played without it, and then the
/// static calls do nothing.
class Lander2DSharedCandle : public Component {
 public:
  static void Describe(Fields<Lander2DSharedCandle>& fields) { fields.Add("pses", &Lander2DSharedCandle::pses); }

  /// Null when the flame's scene is not open.
  static Lander2DSharedCandle* Instance();

  /// Moves the flame to the lander. At `level` 1 the emission is 1000.
  static void BurnUnder(const SceneObject& lander, float level);
  static void PutOut();

  /// Each emitter runs at `emit` times the rate that its scene gave it.
  void UpdateSetEmit(float emit);
  void UpdateDrivePosition(const SceneObject& lander);

  std::vector<Ref<ParticleEmitter>> pses;

 private:
  void OnCreate() override;
  void OnStart() override { UpdateSetEmit(0); }

  std::vector<float> baseRates_;
};

}  // namespace skyhook
