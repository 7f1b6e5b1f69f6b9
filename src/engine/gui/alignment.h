#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/rect.h"

namespace skyhook {

/// Where in a rectangle something smaller sits.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The aligned point as fractions of the width and the height, from the top left.
inline Vec2 FractionsOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) * 0.5f;
}

inline Rect Align(Vec2 size, const Rect& within, Alignment alignment) {
  const Vec2 corner = within.Position() + (within.Size() - size) * FractionsOf(alignment);
  return {corner.x, corner.y, size.x, size.y};
}

/// The largest size of the shape `aspect` (width over height) that `room` holds.
inline Vec2 FitAspect(float aspect, Vec2 room) { return glm::min(room, Vec2(room.y * aspect, room.x / aspect)); }

}  // namespace skyhook
