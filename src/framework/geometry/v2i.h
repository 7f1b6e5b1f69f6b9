#pragma once

#include <array>
#include <cstdlib>
#include <string>

#include "engine/base/format.h"

namespace skyhook {

/// A cell of a grid whose rows count downwards. Direction 0 is up, and the others follow clockwise.
struct v2i {
  static constexpr std::array xtable4{0, 1, 0, -1};
  static constexpr std::array ytable4{-1, 0, 1, 0};
  static constexpr std::array xtable8{0, 1, 1, 1, 0, -1, -1, -1};
  static constexpr std::array ytable8{-1, -1, 0, 1, 1, 1, 0, -1};

  static constexpr v2i zero() { return {}; }
  static int ManhattanDistance(v2i p1, v2i p2) { return std::abs(p1.x - p2.x) + std::abs(p1.y - p2.y); }

  constexpr v2i operator+(v2i other) const { return {x + other.x, y + other.y}; }
  constexpr bool operator==(const v2i&) const = default;

  /// Diagonal neighbours do not count.
  bool EqualOrAdjacent(v2i other) const { return ManhattanDistance(*this, other) <= 1; }

  /// The direction wraps round, so 5 is 1 and -1 is 3.
  constexpr v2i AtDir4(int dir4, int distance) const {
    return {x + xtable4[dir4 & 3] * distance, y + ytable4[dir4 & 3] * distance};
  }

  /// The direction that leads most directly to `target`; up or down in a tie.
  int GetDir4To(v2i target) const {
    const int dx = target.x - x;
    const int dy = target.y - y;
    if (std::abs(dx) > std::abs(dy)) return dx < 0 ? 3 : 1;
    return dy > 0 ? 2 : 0;
  }

  int GetHashCode() const { return x + y; }
  std::string ToString() const { return Format("[v2i: i={0}, j={1}]", x, y); }

  /// The column and the row, by their other names.
  int i() const { return x; }
  int j() const { return y; }
  void Seti(int column) { x = column; }
  void Setj(int row) { y = row; }

  int x = 0;
  int y = 0;
};

}  // namespace skyhook
