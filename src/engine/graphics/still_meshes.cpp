#include "engine/graphics/still_meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <span>
#include <tuple>
#include <unordered_map>

#include "engine/graphics/camera_view.h"
#include "engine/graphics/picture.h"

namespace skyhook {
namespace {

bool IsMirroring(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

/// A quad known by its corners, each to the nearest thousandth of a unit, in whatever order they come.
using FaceKey = std::array<std::array<int, 3>, 4>;

FaceKey KeyOf(std::span<const Vec3> corners) {
  constexpr float kSteps = 1000;
  FaceKey key{};
  for (size_t i = 0; i < key.size(); ++i) {
    const Vec3 rounded = glm::round(corners[i] * kSteps);
    key[i] = {static_cast<int>(rounded.x), static_cast<int>(rounded.y), static_cast<int>(rounded.z)};
  }
  std::ranges::sort(key);
  return key;
}

/// Calls `visit(key, outward, firstTriangle)` for each two triangles in a row of `mesh`, as `toRoot` places it, that
/// make a flat quad. Two things may cut the same quad along different diagonals.
template <class Visit>
void ForEachQuad(const Mesh& mesh, const Mat4& toRoot, Visit visit) {
  constexpr float kFlat = 0.999f;
  const float outwards = IsMirroring(toRoot) ? -1 : 1;
  const auto corners = [&](int first) {
    std::array<Vec3, 3> placed;
    for (int i = 0; i < 3; ++i) placed[i] = toRoot * Vec4(mesh.positions[mesh.indices[first + i]], 1);
    return placed;
  };
  const auto facing = [&](const std::array<Vec3, 3>& p) {
    return outwards * Normalized(Cross(p[1] - p[0], p[2] - p[0]));
  };
  for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
    const auto [first, end] = mesh.SlotStretch(slot);
    for (int corner = first; corner + 3 < end; corner += 3) {
      const std::array<Vec3, 3> triangle = corners(corner), next = corners(corner + 3);
      // Two triangles make a quad when they share two corners, so that the second brings one of its own.
      const auto own = [&](const Vec3& point) { return std::ranges::find(triangle, point) == triangle.end(); };
      if (std::ranges::count_if(next, own) != 1) continue;
      const Vec3 outward = facing(triangle);
      // A triangle without area has no direction, and so no side to face another with.
      if (!(glm::dot(facing(next), outward) > kFlat)) continue;
      const std::array<Vec3, 4> quad{triangle[0], triangle[1], triangle[2], *std::ranges::find_if(next, own)};
      visit(KeyOf(quad), outward, corner / 3);
    }
  }
}

/// Finds the faces that two solid things share, each looking into the other, as the sides of two blocks side by side
/// do. No camera sees them, so they are left out of the merged meshes.
class SharedFaces {
 public:
  /// Notes the quads of `owner`'s `mesh`, as `toRoot` places it.
  void Note(const Mesh& mesh, const Mat4& toRoot, const Renderer& owner) {
    std::vector<bool>& hidden = hidden_[&owner];
    hidden.assign(mesh.indices.size() / 3, false);
    ForEachQuad(mesh, toRoot, [&](const FaceKey& key, Vec3 outward, int first) {
      quads_.push_back({key, outward, &hidden, first});
    });
  }

  /// Once all are noted, finds the quads that lie against another thing's.
  void Find() {
    constexpr float kOpposite = -0.999f;
    std::ranges::sort(quads_, {}, &Quad::key);
    for (auto run = quads_.begin(); run != quads_.end();) {
      const auto end = std::find_if(run, quads_.end(), [&](const Quad& quad) { return quad.key != run->key; });
      for (auto one = run; one != end; ++one) {
        for (auto other = std::next(one); other != end; ++other) {
          if (one->hidden == other->hidden || glm::dot(one->outward, other->outward) > kOpposite) continue;
          one->Hide();
          other->Hide();
        }
      }
      run = end;
    }
    quads_ = {};
  }

  /// For each triangle of the mesh noted for `owner`, whether it lies against another thing.
  const std::vector<bool>& Hidden(const Renderer& owner) const { return hidden_.at(&owner); }

 private:
  struct Quad {
    FaceKey key;
    Vec3 outward;
    /// Its owner's.
    std::vector<bool>* hidden;
    int firstTriangle;

    void Hide() const { (*hidden)[firstTriangle] = (*hidden)[firstTriangle + 1] = true; }
  };
  std::vector<Quad> quads_;
  /// Whose lists stay where they are as others are added.
  std::unordered_map<const Renderer*, std::vector<bool>> hidden_;
};

/// Gathers meshes in the space of one object, the triangles of each material together.
class MeshMerger {
 public:
  /// `toRoot` takes the mesh from its renderer's object into the space of the merged mesh. The triangles marked
  /// `hidden` are left out.
  void Add(const Mesh& mesh, const Renderer& renderer, const Mat4& toRoot, const std::vector<bool>& hidden) {
    Placing placing{mesh, mesh.Normals(), toRoot, glm::inverseTranspose(glm::mat3(toRoot)),
                    std::vector<int>(mesh.positions.size(), kNotYet)};
    // A mirroring matrix turns the winding round, which the merged mesh cannot undo as the renderer's matrix would.
    const bool mirrored = IsMirroring(toRoot);
    for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
      const auto [first, end] = mesh.SlotStretch(slot);
      std::vector<int>& triangles = TrianglesOf(renderer.SharedMaterial(slot));
      for (int corner = first; corner < end; corner += 3) {
        if (hidden[corner / 3]) continue;
        for (const int next : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
          triangles.push_back(Place(placing, mesh.indices[corner + next]));
        }
      }
    }
  }

  /// Hands the merged mesh and its materials to `renderer`.
  void GiveTo(MeshRenderer& renderer) && {
    for (size_t slot = 0; slot < materials_.size(); ++slot) {
      if (slot > 0) merged_.materialStarts.push_back(static_cast<int>(merged_.indices.size()));
      merged_.indices.insert(merged_.indices.end(), triangles_[slot].begin(), triangles_[slot].end());
      renderer.SetSharedMaterial(materials_[slot], static_cast<int>(slot));
    }
    merged_.LeaveOutImpliedLists();
    // Texture coordinates are read only through a texture.
    if (std::ranges::none_of(materials_, [](const Asset<Material>& look) { return look->texture != nullptr; })) {
      merged_.uvs.clear();
    }
    // A copy has none of the spare room that the lists grew.
    renderer.SetSharedMesh(std::make_shared<Mesh>(merged_));
  }

 private:
  static constexpr int kNotYet = -1;

  /// A mesh on its way in, of which only the vertices that its triangles use are taken.
  struct Placing {
    const Mesh& mesh;
    /// The mesh's own, or where it leaves them out, those of its triangles.
    std::vector<Vec3> normals;
    const Mat4& toRoot;
    glm::mat3 forNormals;
    /// Where each vertex went in the merged mesh.
    std::vector<int> placed;
  };

  int Place(Placing& placing, int vertex) {
    int& place = placing.placed[vertex];
    if (place != kNotYet) return place;
    place = static_cast<int>(merged_.positions.size());
    const Mesh& mesh = placing.mesh;
    const Vertex blank;
    const auto at = [vertex](const auto& list, auto fallback) { return list.empty() ? fallback : list[vertex]; };
    merged_.positions.push_back(placing.toRoot * Vec4(mesh.positions[vertex], 1));
    merged_.normals.push_back(Normalized(placing.forNormals * placing.normals[vertex]));
    merged_.uvs.push_back(at(mesh.uvs, blank.uv));
    merged_.colors.push_back(at(mesh.colors, HalfColor(blank.color)));
    merged_.glows.push_back(at(mesh.glows, blank.glow));
    return place;
  }

  std::vector<int>& TrianglesOf(const Asset<Material>& material) {
    const auto found = std::ranges::find(materials_, material);
    if (found != materials_.end()) return triangles_[found - materials_.begin()];
    materials_.push_back(material);
    return triangles_.emplace_back();
  }

  Mesh merged_;
  std::vector<Asset<Material>> materials_;
  /// For each material.
  std::vector<std::vector<int>> triangles_;
};

/// Only what is drawn, solid, with a matrix that keeps its volume and a sound mesh. See-through things are sorted one
/// by one, and a renderer of another kind draws in its own way.
bool IsMergeable(const MeshRenderer& renderer) {
  if (typeid(renderer) != typeid(MeshRenderer) || !renderer.IsRunning()) return false;
  if (renderer.WorldBounds().Empty() || glm::determinant(renderer.Object().WorldMatrix()) == 0) return false;
  const Asset<Mesh>& farMesh = renderer.SharedFarMesh();
  const int slots = std::max(renderer.SharedMesh()->SlotCount(), farMesh ? farMesh->SlotCount() : 0);
  for (int slot = 0; slot < slots; ++slot) {
    if (renderer.SharedMaterial(slot)->IsSeeThrough()) return false;
  }
  return true;
}

/// The pixels below which things are drawn far, or none for things that never are.
float FarBelowPixels(const MeshRenderer& renderer) {
  return renderer.SharedFarMesh() ? std::max(renderer.FarBelowPixels(), 0.0f) : 0;
}

Mat4 ToRoot(const SceneObject& root, const MeshRenderer& renderer) {
  return glm::inverse(root.WorldMatrix()) * renderer.Object().WorldMatrix();
}

/// The mesh of `renderer` that its chunk merges.
const Mesh& MergedMeshOf(const MeshRenderer& renderer) {
  return FarBelowPixels(renderer) > 0 ? *renderer.SharedFarMesh() : *renderer.SharedMesh();
}

/// The meshes of things without a far mesh look the same merged at every distance, so they are merged wherever the
/// chunk spans fewer pixels than this. Nearer, as in flight, each thing out of sight costs nothing, and a blob shadow
/// has the shader that casts it run only over what it may fall on.
constexpr float kPlainMergedBelowPixels = 800;

MergedMeshes& MergedMeshesFor(SceneObject& root, const std::vector<MeshRenderer*>& renderers, bool far,
                              const SharedFaces& shared) {
  SceneObject& holder = root.CreateChild(far ? "Merged far meshes" : "Merged meshes");
  // A camera that leaves the things out leaves them out merged as well.
  holder.SetLayer(renderers.front()->Object().GetLayer());
  auto& merged = holder.AddComponent<MergedMeshes>();
  MeshMerger merger;
  for (MeshRenderer* renderer : renderers) {
    const Mesh& mesh = MergedMeshOf(*renderer);
    const Mat4 toRoot = ToRoot(root, *renderer);
    merger.Add(mesh, *renderer, toRoot, shared.Hidden(*renderer));
    merged.StandInFor(*renderer);
  }
  std::move(merger).GiveTo(merged);
  return merged;
}

/// Drawn merged where the chunk spans fewer than `kPlainMergedBelowPixels`.
void MergePlain(SceneObject& root, const std::vector<MeshRenderer*>& renderers, const SharedFaces& shared) {
  MergedMeshes& merged = MergedMeshesFor(root, renderers, false, shared);
  merged.StandInBeyond(Length(merged.Reach().Size()) / kPlainMergedBelowPixels);
}

/// Their far meshes merged, drawn where they would be drawn far on the mean. Their sizes differ little, and a camera
/// that moves passes that point in a frame or two, so that none of them shows its far mesh noticeably early or late.
void MergeFar(SceneObject& root, const std::vector<MeshRenderer*>& renderers, float farBelowPixels,
              const SharedFaces& shared) {
  float meanSize = 0;
  for (const MeshRenderer* renderer : renderers) meanSize += Length(renderer->WorldBounds().Size());
  meanSize /= static_cast<float>(renderers.size());
  MergedMeshesFor(root, renderers, true, shared).StandInBeyond(meanSize / farBelowPixels);
}

}  // namespace

void MergedMeshes::StandInFor(MeshRenderer& thing) {
  const Bounds bounds = thing.WorldBounds();
  reach_.Include(bounds.min);
  reach_.Include(bounds.max);
  thing.KeepOffTheList();
  things_.emplace_back(thing);
  bounds_.reset();
}

bool MergedMeshes::StandsIn(const CameraView& view) const { return view.PixelSize(reach_.Center()) > beyondPixelSize_; }

Bounds MergedMeshes::WorldBounds() const {
  // Nothing in a chunk moves, so its box is worked out once.
  if (!bounds_) {
    bounds_ = MeshRenderer::WorldBounds();
    bounds_->Include(reach_.min);
    bounds_->Include(reach_.max);
  }
  return *bounds_;
}

void MergedMeshes::AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const {
  if (StandsIn(view)) MeshRenderer::AddBatches(view, batches);
}

std::span<const Ref<const Renderer>> MergedMeshes::Held(const CameraView& view) const {
  if (StandsIn(view)) return {};
  return things_;
}

void MergeStillMeshes(SceneObject& root, Vec2 chunkSize) {
  const Mat4 fromWorld = glm::inverse(root.WorldMatrix());
  // Things that turn far at different sizes do so at different distances, and so are merged apart, as are things on
  // different layers, which cameras may tell apart.
  std::map<std::tuple<int, int, float, int>, std::vector<MeshRenderer*>> groups;
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    if (!IsMergeable(*renderer)) continue;
    const Vec2 chunk = glm::floor(Vec2(fromWorld * Vec4(renderer->WorldBounds().Center(), 1)) / chunkSize);
    const int layer = renderer->Object().GetLayer().index;
    groups[{static_cast<int>(chunk.x), static_cast<int>(chunk.y), FarBelowPixels(*renderer), layer}].push_back(
        renderer);
  }
  SharedFaces shared;
  for (const auto& [key, renderers] : groups) {
    for (const MeshRenderer* renderer : renderers) {
      shared.Note(MergedMeshOf(*renderer), ToRoot(root, *renderer), *renderer);
    }
  }
  shared.Find();
  for (const auto& [key, renderers] : groups) {
    const float farBelowPixels = std::get<float>(key);
    farBelowPixels > 0 ? MergeFar(root, renderers, farBelowPixels, shared) : MergePlain(root, renderers, shared);
  }
}

}  // namespace skyhook
