#include "combat/ground/rock_face.h"

namespace skyhook {
namespace {

// Shares of a facet's size.
constexpr float kUnevenness = 0.3f;
constexpr float kRelief = 0.45f;

/// A facet is lighter or darker by up to this share.
constexpr float kSpeckle = 0.07f;

/// Each row between two ribs is two facets of three corners.
constexpr size_t kCornersPerRow = 6;

}  // namespace

Asset<Mesh> RockFace::Build(const std::vector<Rib>& ribs, const Look& look, RandomGenerator& random) {
  RockFace face(look, random);
  std::vector<std::vector<Corner>> columns;
  for (const Rib& rib : ribs) {
    const bool closesLoop = !columns.empty() && rib.start == ribs.front().start;
    columns.push_back(closesLoop ? columns.front() : face.CornersOf(rib));
  }
  // Room for all at once: the lists would grow a dozen times, and keep the spare room for the whole level.
  size_t corners = 0;
  for (size_t column = 1; column < columns.size(); ++column)
    corners += kCornersPerRow * (columns[column - 1].size() - 1);
  face.mesh_->positions.reserve(corners);
  face.mesh_->indices.reserve(corners);
  face.mesh_->colors.reserve(corners);
  for (size_t column = 1; column < columns.size(); ++column) {
    const std::vector<Corner>& left = columns[column - 1];
    const std::vector<Corner>& right = columns[column];
    for (size_t row = 1; row < left.size(); ++row) {
      const bool plain = row + 1 == left.size();
      // The diagonals take turns, as on a chessboard.
      const bool rising = (row + column) % 2 == 0;
      face.AddFacet(left[row - 1], right[row - 1], rising ? left[row] : right[row], plain);
      face.AddFacet(rising ? right[row - 1] : left[row - 1], right[row], left[row], plain);
    }
  }
  // Each facet has corners of its own, so the mesh leaves its normals to its triangles.
  return face.mesh_;
}

std::vector<RockFace::Corner> RockFace::CornersOf(const Rib& rib) {
  const float length = Distance(rib.start, rib.end);
  const float roughLength = look_.colors.keys.empty() ? 0 : look_.colors.keys.back().time;
  const int rows = static_cast<int>(std::ceil(roughLength / look_.facetSize));
  const float rowLength = std::min(look_.facetSize, length / (rows + 1));
  const Vec3 direction = Normalized(rib.end - rib.start);

  std::vector<Corner> corners{{rib.start, 0}};
  for (int row = 1; row <= rows; ++row) {
    const float distance = rowLength * (row + random_.Float(-kUnevenness, kUnevenness));
    const float relief = row == rows ? 0 : rowLength * random_.Float(0, kRelief);
    const Vec3 bulge = kBack * (look_.slope * rowLength * row + relief);
    corners.push_back({rib.start + direction * distance + bulge, distance});
  }
  corners.push_back({rib.end + kBack * (look_.slope * rowLength * rows), length});
  return corners;
}

void RockFace::AddFacet(const Corner& a, const Corner& b, const Corner& c, bool plain) {
  const float shade = plain ? 1 : 1 + random_.Float(-kSpeckle, kSpeckle);
  const Color color = (look_.colors.Evaluate((a.distance + b.distance + c.distance) / 3) * shade).WithAlpha(1);
  for (const Corner& corner : {a, b, c}) {
    mesh_->indices.push_back(static_cast<int>(mesh_->positions.size()));
    mesh_->positions.push_back(corner.position);
    mesh_->colors.push_back(color);
  }
}

}  // namespace skyhook
