#include "engine/graphics/model/model.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/graphics/model/model_part.h"

namespace skyhook {
namespace {

/// The texture lies once over each side of the box around a part.
Vec2 BoxCoordinate(Vec3 place, Vec3 normal) {
  const Vec3 share = glm::abs(normal);
  if (share.z >= share.x && share.z >= share.y) return {normal.z < 0 ? place.x : 1 - place.x, place.y};
  if (share.x >= share.y) return {normal.x > 0 ? place.z : 1 - place.z, place.y};
  return {place.x, place.z};
}

/// One part, where it was made: every face has its own vertices, which is what shades it flat.
Mesh PaintFaces(const ShapeFaces& faces, const PartFinish& finish, int seed) {
  Bounds bounds;
  size_t corners = 0;
  for (const ShapeFace& face : faces) {
    for (const Vec3& corner : face) bounds.Include(corner);
    corners += face.size();
  }
  const Vec3 size = glm::max(bounds.Size(), std::numeric_limits<float>::min());

  // Room for all at once: the scenery of a level is thousands of faces, and each list would grow a dozen times.
  Mesh mesh;
  mesh.indices.reserve(3 * corners);
  mesh.positions.reserve(corners);
  mesh.normals.reserve(corners);
  mesh.uvs.reserve(corners);
  mesh.colors.reserve(corners);
  mesh.glows.reserve(corners);
  RandomGenerator random(seed);
  for (const ShapeFace& face : faces) {
    const Vec3 area = Shapes::AreaNormal(face);
    if (Length(area) == 0) continue;
    const Vec3 normal = glm::normalize(area);
    const float tone = finish.shade * (1 + random.Float(-finish.speckle, finish.speckle));
    const int first = static_cast<int>(mesh.positions.size());
    for (int i = 2; i < std::ssize(face); ++i)
      mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    for (const Vec3& corner : face) {
      const Vec3 place = (corner - bounds.min) / size;
      mesh.positions.push_back(corner);
      mesh.normals.push_back(normal);
      mesh.uvs.push_back(BoxCoordinate(place, area));
      mesh.colors.push_back(Lerp(finish.color, finish.fade.value_or(finish.color), place.y) * Color{tone, tone, tone});
      mesh.glows.push_back(finish.glow);
    }
  }
  mesh.materialStarts.assign(finish.slot, 0);
  return mesh;
}

/// A face seen edge on counts as looking to the front, whichever way rounding tips it.
constexpr float kEdgeOnCosine = 0.01f;

/// Gathers placed meshes and keeps their triangles apart by material.
class Assembly {
 public:
  /// With `frontOnly`, the triangles that look away from -z once placed are left out. Only the vertices of the
  /// triangles kept are taken, so that a part built front only leaves out the vertices behind as well.
  void Add(const Mesh& piece, const Mat4& placement, bool frontOnly) {
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    std::vector<Vec3> normals(piece.normals.size());
    std::ranges::transform(piece.normals, normals.begin(), [&](Vec3 n) { return Normalized(forNormals * n); });

    const bool mirrored = glm::determinant(placement) < 0;
    std::vector<int> placed(piece.positions.size(), kNotYet);
    slots_.resize(std::max(slots_.size(), static_cast<size_t>(piece.SlotCount())));
    for (int i = 0; i < std::ssize(piece.indices); i += 3) {
      if (frontOnly && LooksBack(normals, &piece.indices[i])) continue;
      const auto slot = std::ranges::upper_bound(piece.materialStarts, i) - piece.materialStarts.begin();
      for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
        const int vertex = piece.indices[i + corner];
        if (placed[vertex] == kNotYet) placed[vertex] = Take(piece, vertex, placement, normals[vertex]);
        slots_[slot].push_back(placed[vertex]);
      }
    }
  }

  Mesh Merged() && {
    for (const std::vector<int>& slot : slots_) {
      if (&slot != &slots_.front()) mesh_.materialStarts.push_back(static_cast<int>(mesh_.indices.size()));
      mesh_.indices.insert(mesh_.indices.end(), slot.begin(), slot.end());
    }
    return std::move(mesh_);
  }

 private:
  static constexpr int kNotYet = -1;

  /// Whether the triangle of the three `corners`, with the vertices' `normals` as placed, looks away from -z.
  static bool LooksBack(const std::vector<Vec3>& normals, const int* corners) {
    Vec3 normal = kZero;
    for (int i = 0; i < 3; ++i) normal += normals[corners[i]];
    return Normalized(normal).z > kEdgeOnCosine;
  }

  /// Adds the piece's `vertex` as placed, and tells where it went.
  int Take(const Mesh& piece, int vertex, const Mat4& placement, Vec3 normal) {
    mesh_.positions.emplace_back(placement * Vec4(piece.positions[vertex], 1));
    mesh_.normals.push_back(normal);
    mesh_.uvs.push_back(piece.uvs[vertex]);
    mesh_.colors.push_back(piece.colors[vertex]);
    mesh_.glows.push_back(piece.glows[vertex]);
    return static_cast<int>(mesh_.positions.size()) - 1;
  }

  Mesh mesh_;
  std::vector<std::vector<int>> slots_;
};

Mesh Assemble(const DataNode& parts, const PartFinish& inherited);

Mesh MakePiece(const DataNode& shape, const ModelPart& part) {
  if (shape.Key() == "group") return Assemble(shape, part.finish);
  if (shape.Key() != "model") return PaintFaces(part.MakeFaces(shape), part.finish, part.seed);

  Asset<Mesh> model;
  ReadField(FieldSource{shape}, model);
  if (!model) shape.Fail("model needs a path");
  Mesh piece = *model;
  piece.normals = piece.Normals();
  const Color tint = part.finish.color * Color{part.finish.shade, part.finish.shade, part.finish.shade};
  piece.colors.resize(piece.positions.size(), kWhite);
  piece.glows.resize(piece.positions.size(), 0);
  for (HalfColor& color : piece.colors) color = Color(color) * tint;
  for (float& glow : piece.glows) glow = std::max(glow, part.finish.glow);
  return piece;
}

Mesh Assemble(const DataNode& parts, const PartFinish& inherited) {
  Assembly assembly;
  for (const DataNode& entry : parts.Items()) {
    const ModelPart part = ModelPart::Read(entry, inherited);
    const Mesh piece = MakePiece(entry.Entries().front(), part);
    for (const Mat4& placement : part.Placements()) assembly.Add(piece, placement, part.front);
  }
  return std::move(assembly).Merged();
}

}  // namespace

Asset<Mesh> BuildModel(const DataNode& parts) {
  Mesh assembled = Assemble(parts, PartFinish{});
  // Most models shine nowhere, and all are shaded flat.
  assembled.LeaveOutImpliedLists();
  // A copy has none of the spare room that its lists grew.
  return std::make_shared<Mesh>(assembled);
}

}  // namespace skyhook
