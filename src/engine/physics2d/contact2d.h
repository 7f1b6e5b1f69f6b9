#pragma once

#include <vector>

#include "engine/physics2d/collider2d.h"

namespace skyhook {

struct ContactPoint2D {
  Vec2 point;

  /// Points away from the other collider.
  Vec2 normal;

  /// What it took in this step to keep the two apart: mass times the change of speed.
  float normalImpulse;
};

/// Two 2D colliders that touch, as one of them sees it. Its own object and its body's object are told.
struct Contact2D {
  Collider2D& own;
  Collider2D& other;

  /// Never empty.
  std::vector<ContactPoint2D> points;
};

}  // namespace skyhook
