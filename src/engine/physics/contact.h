#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace skyhook {

struct ContactPoint {
  Vec3 point;

  /// Points away from the other collider.
  Vec3 normal;
};

/// Two colliders that touch, as one of them sees it. Its own object and its body's object are told.
struct Contact {
  Collider& own;
  Collider& other;

  /// The other's velocity less the own, from before the hit: its dot product with a normal is positive for an approach.
  Vec3 relativeVelocity;

  /// Never empty.
  std::vector<ContactPoint> points;
};

}  // namespace skyhook
