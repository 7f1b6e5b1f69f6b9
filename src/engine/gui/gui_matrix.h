#pragma once

#include "engine/base/maths.h"

namespace skyhook {

/// A mapping of GUI pixels that scales and turns. It starts as the identity.
struct GuiMatrix {
  static GuiMatrix Scaling(Vec2 scale, Vec2 pivot) { return About(pivot, {scale.x, 0, 0, scale.y}); }

  /// A positive angle turns clockwise, since y grows downwards.
  static GuiMatrix Rotation(float degrees, Vec2 pivot) {
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return About(pivot, {cosine, sine, -sine, cosine});
  }

  static GuiMatrix About(Vec2 pivot, const glm::mat2& linear) { return {linear, pivot - linear * pivot}; }

  Vec2 Apply(Vec2 point) const { return linear * point + shift; }

  /// The inverse of `Apply`. For a matrix that flattens everything the result is not finite, so no rectangle holds it.
  Vec2 Undo(Vec2 point) const { return glm::inverse(linear) * (point - shift); }

  /// `first`, then this one.
  GuiMatrix operator*(const GuiMatrix& first) const { return {linear * first.linear, Apply(first.shift)}; }
  bool operator==(const GuiMatrix&) const = default;

  glm::mat2 linear{1};
  Vec2 shift{0};
};

}  // namespace skyhook
