/*
 * Runs a soda machine's life as one routine: look for the ship at random intervals, warn, shake
 * until the fuse runs out, explode. Once the ship has been noticed there is no way back, even if
 * it leaves; its distance is measured anew at the blast.
 */
#include "rescue/perils/soda_machine_detonator.h"

#include "engine/base/chance.h"
#include "engine/base/clock.h"
#include "engine/scene/templates.h"
#include "framework/overlays/sliding_message.h"
#include "framework/sound/audio.h"
#include "rescue/damage/damage_taker.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

// Ranges in seconds.
constexpr Vec2 kBetweenLooks{4, 6};
constexpr Vec2 kFuse{3, 4};

constexpr Vec2 kNoticeReach{9, 4};
// At equal depth, a ship in the corner of the noticing box is about 9.8 units away, so it is
// within the blast until it moves off.
constexpr float kBlastRadius = 12;

/// The shake grows from a quarter to three quarters of this.
constexpr Vec2 kShakeReach{0.5f, 0.2f};

float Draw(Vec2 range) { return Random::Float(range.x, range.y); }

}  // namespace

SodaMachineDetonator& SodaMachineDetonator::Attach(SceneObject& machine) {
  auto& detonator = machine.AddComponent<SodaMachineDetonator>();
  // Explode dereferences this template, so a detonator that is added without Attach needs one from
  // elsewhere.
  detonator.ExplosionTemplate = LoadTemplate("Prefabs/sodamachine2_explodes");
  return detonator;
}

Routine SodaMachineDetonator::Lurk() {
  do {
    const float seconds = Draw(kBetweenLooks);
    co_await Seconds(seconds);
  } while (!NoticesShip());

  SlidingMessage::CreateBad("SODA MACHINE CRITICAL!");
  auto shake = Shake();
  co_await shake;
  Explode();
}

Routine SodaMachineDetonator::Shake() {
  const float seconds = Draw(kFuse);
  const Vec3 rest = Object().Position();
  for (float age = 0; age < seconds; age += Clock::DeltaTime()) {
    const Vec3 jolt{PlusOrMinus(kShakeReach.x), PlusOrMinus(kShakeReach.y), 0};
    // Each jolt starts from the rest position, so the machine does not wander. Half-way through
    // the fuse the jolt is scaled by 0.5.
    Object().SetPosition(rest + jolt * Lerp(0.25f, 0.75f, age / seconds));
    // Waits at least one frame, and holds the machine still during a pause.
    do co_await NextFrame();
    while (Clock::IsPaused());
  }
}

bool SodaMachineDetonator::NoticesShip() const {
  if (!STATE::goPlayer) return false;
  const Vec3 way = glm::abs(STATE::goPlayer->Position() - Object().Position());
  return way.x < kNoticeReach.x && way.y < kNoticeReach.y;
}

void SodaMachineDetonator::Explode() {
  const Vec3 place = Object().Position();
  AUDIO::PlayBoom();
  Instantiate(*ExplosionTemplate, place + kUp);
  // The ship is tested again because it may have gone while the fuse burned.
  if (STATE::goPlayer && Distance(STATE::goPlayer->Position(), place) < kBlastRadius) DamageTaker::ApplyStandardBump();
  Destroy(Object());
}

}  // namespace skyhook
