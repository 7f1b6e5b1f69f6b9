#pragma once

#include <limits>

#include "engine/base/maths.h"

namespace skyhook {

/// An axis-aligned box. It starts empty and grows around the points it is given.
struct Bounds {
  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.0f; }
  Vec3 Size() const { return max - min; }
  Vec3 Nearest(Vec3 point) const { return glm::clamp(point, min, max); }

  /// Grows to hold the ball of `radius` around `point`.
  void Include(Vec3 point, float radius = 0) {
    min = glm::min(min, point - radius);
    max = glm::max(max, point + radius);
  }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
  /// The box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
    return {center - reach, center + reach};
  }

  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};
};

}  // namespace skyhook
