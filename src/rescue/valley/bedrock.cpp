/*
 * Builds a faceted rock face below a line of floor points. The constructor lowers the line, puts
 * corners along it and then scatters more beneath it, each with a depth from 0 to 1. That depth
 * sets the corner's z, the colour of its triangles and whether it serves as a foothold. `MakeMesh`
 * triangulates the corners in x and y and drops the triangles that do not belong to the rock. The
 * floor must have at least one point.
 */
#include "rescue/valley/bedrock.h"

#include <algorithm>

#include "rescue/valley/triangulation.h"

namespace skyhook {
namespace {

constexpr float kFacetSize = 4.2f;
constexpr float kLongestEdge = 2.4f * kFacetSize;

/// Corners keep this far from the floor, so that no triangle reaches across it.
constexpr float kFloorClearance = 2;

/// The rock's top edge hides in the blocks, which reach this far below the floor's line and to z = -6.
constexpr float kBlockMiddle = 0.5f;
constexpr float kTopZ = -5.8f;
// At a depth of 0.5 the face stands at -5.8 + 6.8 * 0.125 - 2.2 = -7.15, in front of its top edge.
// The bulge is 0 at depths 0 and 1, so both edges stay in place.
constexpr float kBulge = 2.2f;
constexpr float kUndersideZ = 1;
constexpr float kRoughness = 0.9f;

constexpr Color kTopColor = Color::FromHex(0x8A6F5C);
constexpr Color kMiddleColor = Color::FromHex(0x63504F);
constexpr Color kUndersideColor = Color::FromHex(0x2A2247);
constexpr float kSpeckle = 0.06f;

constexpr float kMeanThickness = 19;
constexpr float kThicknessSwing = 3;

// Two waves of different lengths make the underside uneven. The result stays between 19 - 6 = 13
// and 19 + 6 = 25.
float ThicknessAt(Vec2 point) {
  const float along = point.x + point.y / 2;
  return kMeanThickness + kThicknessSwing * (std::sin(along / 13) + std::sin(along / 4.7f));
}

/// Swells towards the camera below the floor, and then curves away.
float FaceZ(float depth) { return Lerp(kTopZ, kUndersideZ, depth * depth * depth) - kBulge * std::sin(kPi * depth); }

// A depth of 0.25 lies halfway from the top colour to the middle one, and 0.75 halfway from the
// middle one to the underside's.
Color ColorAt(float depth) {
  return depth < 0.5f ? Lerp(kTopColor, kMiddleColor, 2 * depth) : Lerp(kMiddleColor, kUndersideColor, 2 * depth - 1);
}

}  // namespace

Bedrock::Bedrock(std::vector<Vec2> floor, RandomGenerator& random) : floor_(std::move(floor)) {
  // Must come first, since the corners and both floor tests use the lowered line.
  for (Vec2& point : floor_) point.y -= kBlockMiddle;
  AddCornersAlongFloor();
  AddCornersBelowFloor(random);
}

Mesh Bedrock::MakeMesh(RandomGenerator& random) const {
  std::vector<Vec2> outline;
  // Keeps the order of `corners_`, so an index from `Triangulate` fits both lists.
  for (const Corner& corner : corners_) outline.emplace_back(corner.position);

  Mesh mesh;
  for (const auto& [i, j, k] : Triangulate(outline)) {
    const Vec2 a = outline[i], b = outline[j], c = outline[k];
    // The longest edge allowed is 2.4 * 4.2 = 10.08. Longer ones would bridge hollows in the
    // ragged outline.
    const bool spansGap = std::max({Length(a - b), Length(b - c), Length(c - a)}) > kLongestEdge;
    if (spansGap || !IsBelowFloor((a + b + c) / 3.0f)) continue;

    const float depth = (corners_[i].depth + corners_[j].depth + corners_[k].depth) / 3;
    const Color color = (ColorAt(depth) * (1 + random.Float(-kSpeckle, kSpeckle))).WithAlpha(1);
    for (const int index : {i, j, k}) {
      mesh.indices.push_back(static_cast<int>(mesh.positions.size()));
      mesh.positions.push_back(corners_[index].position);
      mesh.colors.push_back(color);
    }
  }
  // Each triangle has corners of its own, so the mesh leaves its normals to them.
  return mesh;
}

std::vector<Vec3> Bedrock::Footholds() const {
  std::vector<Vec3> footholds;
  for (const Corner& corner : corners_) {
    // Where the rock is 19 thick, this takes corners between 3.8 and 11.4 from the floor.
    if (corner.depth > 0.2f && corner.depth < 0.6f) footholds.push_back(corner.position);
  }
  return footholds;
}

// Adds the middle of each stretch as well, so 3 floor points give 5 corners.
void Bedrock::AddCornersAlongFloor() {
  for (size_t i = 0; i < floor_.size(); ++i) {
    if (i > 0) corners_.push_back({{(floor_[i - 1] + floor_[i]) / 2.0f, kTopZ}, 0});
    corners_.push_back({{floor_[i], kTopZ}, 0});
  }
}

void Bedrock::AddCornersBelowFloor(RandomGenerator& random) {
  Bounds extent;
  for (const Vec2 point : floor_) extent.Include({point, 0});
  // Equals the greatest thickness, 19 + 2 * 3 = 25, so the grid reaches the underside wherever it
  // lies.
  const float margin = kMeanThickness + 2 * kThicknessSwing;
  // Each corner moves by up to 1.4 along each axis, so neighbours in a grid row, 4.2 apart, stay
  // at least 1.4 apart.
  const float scatter = kFacetSize / 3;

  for (float x = extent.min.x - margin; x < extent.max.x + margin; x += kFacetSize) {
    for (float y = extent.min.y - margin; y < extent.max.y; y += kFacetSize) {
      const Vec2 point{x + random.Float(-scatter, scatter), y + random.Float(-scatter, scatter)};
      const float distance = DistanceToFloor(point);
      const float depth = distance / ThicknessAt(point);
      if (distance < kFloorClearance || depth > 1 || !IsBelowFloor(point)) continue;
      corners_.push_back({{point, FaceZ(depth) + random.Float(-kRoughness, kRoughness)}, depth});
    }
  }
}

bool Bedrock::IsBelowFloor(Vec2 point) const {
  // Counts how often the floor passes overhead. Beyond its two ends it is taken to run on level.
  bool below = (point.x < floor_.front().x && point.y < floor_.front().y) !=
               (point.x >= floor_.back().x && point.y < floor_.back().y);
  for (size_t i = 1; i < floor_.size(); ++i) {
    const Vec2 from = floor_[i - 1], to = floor_[i];
    // A shared point counts for one stretch only: with the floor at x = 0, 5 and 10, a point at x
    // = 5 skips the first stretch and tests the second. Upright stretches are skipped too, so
    // `InverseLerp` gets two different ends.
    if ((from.x <= point.x) == (to.x <= point.x)) continue;
    if (point.y < Lerp(from.y, to.y, InverseLerp(from.x, to.x, point.x))) below = !below;
  }
  return below;
}

float Bedrock::DistanceToFloor(Vec2 point) const {
  float nearest = Length(point - floor_.front());
  for (size_t i = 1; i < floor_.size(); ++i) {
    const Vec2 from = floor_[i - 1], way = floor_[i] - from;
    // Clamping keeps the nearest spot on the stretch: from (0, 0) to (4, 0), the point (6, 3)
    // gives 24 / 16 = 1.5, cut to 1, and is measured from (4, 0). Neighbouring floor points must
    // differ, as the divisor is their squared distance.
    const float along = Clamp01(glm::dot(point - from, way) / glm::dot(way, way));
    nearest = std::min(nearest, Length(point - from - way * along));
  }
  return nearest;
}

}  // namespace skyhook
