#pragma once

#include <functional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Flies its object under a constant gravity of its own, without the physics.
class Ballistic : public Component {
 public:
  static Ballistic& Attach(SceneObject& object, Vec3 velocity, Vec3 gravity);

  Vec3 velocity = kZero;
  Vec3 gravity = kZero;

 private:
  void OnPhysicsStep() override;
};

/// Finds what its object flies into, by a ray along either edge of the way that it came in the last two frames.
class CollisionChecker : public Component {
 public:
  /// True spares the other ray in this frame.
  using HitNotifier = std::function<bool(const RayHit&)>;

  static CollisionChecker& Attach(SceneObject& object, HitNotifier notifier, float width, LayerMask mask,
                                  bool ignoreTriggers);

 private:
  void OnStart() override { Run(Watch()); }
  Routine Watch();
  void Sweep(Vec3 from, Vec3 to) const;

  HitNotifier notifier_;
  float halfWidth_ = 0;
  QueryFilter filter_;
};

/// Destroys its object as soon as something on one of the chosen layers comes near.
class ContactExploder : public Component {
 public:
  /// Told where the object ended; it may be empty.
  using FinishedAt = std::function<void(Vec3)>;

  static ContactExploder& Attach(SceneObject& object, float radius, LayerMask mask, FinishedAt finishedAt);

 private:
  void OnFrame() override;

  float radius_ = 0;
  LayerMask mask_;
  FinishedAt finishedAt_;
};

inline constexpr const char* kExplosionSound = "20160201_expl1";

/// The bang and the flash with which a bomb, a bullet or a gun's shot ends.
void BurstProjectile(Vec3 position, float volume);

}  // namespace skyhook
