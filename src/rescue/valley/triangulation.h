#pragma once

#include <array>
#include <vector>

#include "engine/base/maths.h"

namespace skyhook {

/// Joins distinct points into the plumpest triangles there are (Delaunay's). Each is three indices, clockwise.
std::vector<std::array<int, 3>> Triangulate(std::vector<Vec2> points);

}  // namespace skyhook
