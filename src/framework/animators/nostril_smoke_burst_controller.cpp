/*
 * Waits a random 4 to 6 seconds, then starts a puff on each emitter and draws the next wait. Each
 * puff runs as a routine of its own with its own random length, so emitters that start together
 * may stop at different times.
 */
#include "framework/animators/nostril_smoke_burst_controller.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace skyhook {
namespace {

// The shortest and the longest, in seconds.
constexpr Vec2 kWait{4, 6};
constexpr Vec2 kPuff{0.4f, 0.7f};
constexpr float kParticlesPerSecond = 50;

// The reference is taken by value because the routine outlives the loop that starts it.
Routine Puff(Ref<ParticleEmitter> nostril) {
  nostril->rate = kParticlesPerSecond;
  co_await Seconds(Random::Float(kPuff.x, kPuff.y));
  // The emitter may have gone during the wait, so it is checked again.
  if (nostril) nostril->rate = 0;
}

}  // namespace

void NostrilSmokeBurstController::Describe(Fields<NostrilSmokeBurstController>& fields) {
  fields.Add("NostrilSmokeParticleSystems", &NostrilSmokeBurstController::NostrilSmokeParticleSystems);
}

void NostrilSmokeBurstController::ReloadNostrils() { WaitForSmoke = Random::Float(kWait.x, kWait.y); }

void NostrilSmokeBurstController::OnFrame() {
  // A count already below 0 means stopped. The puff comes only in the frame that crosses 0, and
  // the reload after it keeps the cycle going.
  if (WaitForSmoke < 0) return;
  WaitForSmoke -= Clock::DeltaTime();
  if (WaitForSmoke >= 0) return;
  for (const Ref<ParticleEmitter>& nostril : NostrilSmokeParticleSystems) {
    if (nostril) Run(Puff(nostril));
  }
  ReloadNostrils();
}

}  // namespace skyhook
