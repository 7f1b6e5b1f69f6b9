#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/layer.h"

namespace skyhook {

class Collider;

/// Which colliders a query looks at.
struct QueryFilter {
  LayerMask layers = LayerMask::All();
  bool triggers = true;

  /// When set, only the colliders that it accepts.
  std::function<bool(const Collider&)> accept = nullptr;
};

/// Where a ray met a collider.
struct RayHit {
  Collider& collider;
  Vec3 point;
  Vec3 normal;
  float distance;
};

/// The world of the 3D bodies and colliders. A query sees a collider in the frame in which it was made or moved.
namespace Physics {

inline constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

/// The length of a ray that has no end.
inline constexpr float kEndless = 1e6f;

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// A body that rests on something falls asleep once its kinetic energy per unit of mass stays below this.
void SetSleepThreshold(float energy);

/// The nearest hit. `direction` may have any length. A box or sphere that the ray starts in is not hit.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kEndless,
                              const QueryFilter& filter = {});

/// The colliders that reach into the sphere, oldest first.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});

// For the engine's frame.

/// Starts an empty world with the default settings.
void Reset();

/// Simulates one step, moves the objects of the bodies, and calls the contact and trigger hooks.
void Step();

}  // namespace Physics

void RegisterPhysics();

}  // namespace skyhook
