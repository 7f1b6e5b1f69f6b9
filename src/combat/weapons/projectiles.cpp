/*
 * Moves projectiles and finds what they meet. Ballistic shifts its object in the physics step,
 * while CollisionChecker and ContactExploder follow the position from frame to frame.
 * CollisionChecker tests the path travelled and leaves the outcome to its notifier;
 * ContactExploder tests only the present spot and destroys the object itself.
 */
#include "combat/weapons/projectiles.h"

#include "engine/base/clock.h"
#include "engine/scene/templates.h"
#include "framework/sound/audio.h"

namespace skyhook {

Ballistic& Ballistic::Attach(SceneObject& object, Vec3 velocity, Vec3 gravity) {
  auto& ballistic = object.AddComponent<Ballistic>();
  ballistic.velocity = velocity;
  ballistic.gravity = gravity;
  return ballistic;
}

void Ballistic::OnPhysicsStep() {
  // The velocity changes first, so the move already uses the new one: from rest, a gravity of -5
  // and a step of 0.02 seconds give a velocity of -0.1 and a move of -0.002.
  velocity += gravity * Clock::DeltaTime();
  Object().Move(velocity * Clock::DeltaTime());
}

CollisionChecker& CollisionChecker::Attach(SceneObject& object, HitNotifier notifier, float width, LayerMask mask,
                                           bool ignoreTriggers) {
  auto& checker = object.AddComponent<CollisionChecker>();
  checker.notifier_ = std::move(notifier);
  checker.halfWidth_ = width / 2;
  checker.filter_ = {.layers = mask, .triggers = !ignoreTriggers};
  return checker;
}

Routine CollisionChecker::Watch() {
  Vec3 twoFramesAgo = Object().Position();
  co_await NextFrame();
  Vec3 lastFrame = Object().Position();
  for (;;) {
    co_await NextFrame();
    const Vec3 now = Object().Position();
    // Positions p0, p1, p2, p3 give the sweeps p0 to p2 and p1 to p3. Neighbouring sweeps share a
    // step, so a target that moves into the path one frame late can still be met.
    Sweep(twoFramesAgo, now);
    twoFramesAgo = std::exchange(lastFrame, now);
  }
}

void CollisionChecker::Sweep(Vec3 from, Vec3 to) const {
  const Vec3 way = to - from;
  // At right angles to the way in the x-y plane: a way of (0, 2, 0) and a half width of 0.25 give
  // (0.25, 0, 0).
  const Vec3 toEdge = Normalized(Vec3{way.y, -way.x, 0}) * halfWidth_;
  for (const Vec3 origin : {from - toEdge, from + toEdge}) {
    const std::optional<RayHit> hit = Physics::Raycast(origin, way, Length(way), filter_);
    if (hit && notifier_(*hit)) return;
  }
}

ContactExploder& ContactExploder::Attach(SceneObject& object, float radius, LayerMask mask, FinishedAt finishedAt) {
  auto& exploder = object.AddComponent<ContactExploder>();
  exploder.radius_ = radius;
  exploder.mask_ = mask;
  exploder.finishedAt_ = std::move(finishedAt);
  return exploder;
}

void ContactExploder::OnFrame() {
  if (Physics::OverlapSphere(Object().Position(), radius_, {.layers = mask_}).empty()) return;
  // Comes before Destroy, while the object still has a position to report.
  if (finishedAt_) finishedAt_(Object().Position());
  Destroy(Object());
}

void BurstProjectile(Vec3 position, float volume) {
  AUDIO::Play(kExplosionSound, /*looping=*/false, volume);
  Instantiate("Prefabs/20160201_bomb_poof_prefab", position);
}

}  // namespace skyhook
