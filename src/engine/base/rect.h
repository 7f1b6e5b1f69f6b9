#pragma once

#include "engine/base/maths.h"

namespace skyhook {

/// An axis-aligned rectangle. In the GUI, (x, y) is its top left corner and y grows downwards.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect Around(Vec2 center, Vec2 size) { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vec2 Position() const { return {x, y}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }

  /// The low edges count as inside, the high edges do not.
  bool Contains(Vec2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }

  Rect Moved(float dx, float dy) const { return {x + dx, y + dy, width, height}; }
  Rect Inset(float dx, float dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace skyhook
