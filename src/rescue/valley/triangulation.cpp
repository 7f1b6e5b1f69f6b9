#include "rescue/valley/triangulation.h"

#include <algorithm>
#include <numeric>

namespace skyhook {
namespace {

using Corners = std::array<int, 3>;
using Edge = std::pair<int, int>;

/// Far enough out that a triangle of this size holds any level.
constexpr float kFar = 1e5f;

/// A triangle, with the circle through its corners.
struct Triangle {
  Triangle(const std::vector<Vec2>& points, Corners indices) : corners(indices) {
    const glm::dvec2 a = points[corners[0]];
    const glm::dvec2 b = glm::dvec2(points[corners[1]]) - a;
    const glm::dvec2 c = glm::dvec2(points[corners[2]]) - a;
    const glm::dvec2 towardsCenter = (glm::dvec2(c.y, -c.x) * glm::dot(b, b) - glm::dvec2(b.y, -b.x) * glm::dot(c, c)) /
                                     (2 * (b.x * c.y - b.y * c.x));
    center = a + towardsCenter;
    radius = glm::length(towardsCenter);
  }

  Corners corners;
  glm::dvec2 center;
  double radius;
};

/// An edge that two removed triangles share lies inside the hole, and not on its rim.
void AddToRim(std::vector<Edge>& rim, int from, int to) {
  if (std::erase(rim, Edge{to, from}) == 0) rim.emplace_back(from, to);
}

}  // namespace

std::vector<Corners> Triangulate(std::vector<Vec2> points) {
  const int count = static_cast<int>(points.size());
  std::vector<int> leftToRight(count);
  std::iota(leftToRight.begin(), leftToRight.end(), 0);
  std::ranges::stable_sort(leftToRight, {}, [&](int index) { return points[index].x; });

  points.insert(points.end(), {{-kFar, -kFar}, {0, kFar}, {kFar, -kFar}});
  std::vector<Triangle> open{{points, {count, count + 1, count + 2}}};
  std::vector<Corners> finished;

  // Each point replaces the triangles whose circles hold it. Those whose circles it has passed are final.
  for (const int index : leftToRight) {
    const glm::dvec2 point = points[index];
    std::vector<Edge> rim;
    std::erase_if(open, [&](const Triangle& triangle) {
      if (triangle.center.x + triangle.radius < point.x) {
        finished.push_back(triangle.corners);
        return true;
      }
      if (glm::distance(triangle.center, point) >= triangle.radius) return false;
      for (int i = 0; i < 3; ++i) AddToRim(rim, triangle.corners[i], triangle.corners[(i + 1) % 3]);
      return true;
    });
    for (const auto& [from, to] : rim) open.push_back({points, {from, to, index}});
  }

  for (const Triangle& triangle : open) finished.push_back(triangle.corners);
  std::erase_if(finished, [&](const Corners& corners) { return std::ranges::max(corners) >= count; });
  return finished;
}

}  // namespace skyhook
