/*
 * Drives the emitters of one flame through static calls, which reach the first flame created.
 */
#include "lander2d/utilities/lander2d_shared_candle.h"

namespace skyhook {
namespace {

constexpr float kFullEmission = 1000;

Ref<Lander2DSharedCandle> instance;

}  // namespace

Lander2DSharedCandle* Lander2DSharedCandle::Instance() { return instance.Get(); }

void Lander2DSharedCandle::BurnUnder(const SceneObject& lander, float level) {
  if (!instance) return;
  instance->UpdateSetEmit(level * kFullEmission);
  instance->UpdateDrivePosition(lander);
}

void Lander2DSharedCandle::PutOut() {
  if (instance) instance->UpdateSetEmit(0);
}

void Lander2DSharedCandle::UpdateSetEmit(float emit) {
  // Scales the stored rate, so that calls do not compound: a base rate of 0.02 at level 0.5 gives
  // 0.02 * 500 = 10.
  for (size_t i = 0; i < baseRates_.size(); ++i) pses[i]->rate = baseRates_[i] * emit;
}

void Lander2DSharedCandle::UpdateDrivePosition(const SceneObject& lander) {
  Object().SetPosition(lander.Position());
  Object().SetRotation(lander.Rotation());
}

void Lander2DSharedCandle::OnCreate() {
  if (!instance) instance = this;
  // Read before `OnStart` sets the rates to 0, after which the scene's values would be lost.
  for (const Ref<ParticleEmitter>& emitter : pses) baseRates_.push_back(emitter->rate);
}

}  // namespace skyhook
