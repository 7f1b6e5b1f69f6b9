#include "lander2d/waves/lander2d_respawner.h"

#include "lander2d/entry/lander2d_layers.h"
#include "lander2d/utilities/lander2d_shared_candle.h"

namespace skyhook {
namespace {

constexpr float kRespawnSeconds = 2;

}  // namespace

void Lander2DRespawner::Cancel() {
  StopRoutines();
  respawning_ = false;
}

void Lander2DRespawner::OnEnable() {
  Listen(CBM::Lander2D::SignalDeathOfLander(), [this] { OnDeath(); });
}

void Lander2DRespawner::OnDeath() {
  if (!respawning_) Run(RespawnOrRestart());
}

Routine Lander2DRespawner::RespawnOrRestart() {
  respawning_ = true;
  SceneHelper::UnloadScene(playerScene);

  // The lander flies on until the frame is over, and may light the flame again.
  co_await NextFrame();
  Lander2DSharedCandle::PutOut();

  co_await Seconds(kRespawnSeconds);
  Lander2DLayers::Add(playerScene);
  respawning_ = false;
}

}  // namespace skyhook
