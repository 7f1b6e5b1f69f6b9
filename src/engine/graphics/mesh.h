#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/maths.h"
#include "engine/graphics/bounds.h"
#include "engine/resources/fields.h"

namespace skyhook {

/// A colour in half floats, as a mesh keeps one for each vertex: a quarter of the room of a `Color`, and a colour
/// brighter than white still fits. It reads and writes as a `Color`.
class HalfColor {
 public:
  HalfColor(const Color& color);
  operator Color() const;

 private:
  std::uint64_t halves_;
};

/// Triangles over a list of vertices. Front faces wind clockwise. Every list but `positions` and `indices` may be
/// empty; otherwise it has one entry for each position. Once a renderer has a mesh, change it only through
/// `MeshRenderer::EditMesh`.
class Mesh : public Resource {
 public:
  static constexpr std::string_view kEnding = ".model.yaml";
  static constexpr bool kForgettable = true;
  static Asset<Mesh> FromFile(const ResourceFile& file);

  /// Gives each vertex the mean normal of the triangles that use it.
  void RecalculateNormals() { normals = TriangleNormals(); }
  /// For each vertex, the mean normal of the triangles that use it.
  std::vector<Vec3> TriangleNormals() const;
  /// The normals, or where the mesh leaves them out, those of its triangles.
  std::vector<Vec3> Normals() const { return normals.empty() ? TriangleNormals() : normals; }
  /// Leaves out the lists that hold only what goes without saying: glows that are all 0, and normals that are those of
  /// the triangles, as a mesh shaded flat has them.
  void LeaveOutImpliedLists();
  /// Multiplies every position by `factor` and keeps the normals true.
  void Scale(Vec3 factor);
  Bounds CalculateBounds() const;
  /// Throws when an index or the length of a list does not fit the positions.
  void Validate() const;

  std::vector<Vec3> positions;
  /// Three for each triangle.
  std::vector<int> indices;
  /// Empty where each vertex takes the mean normal of the triangles that use it, as flat faces with vertices of their
  /// own do.
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  /// Multiplied with the material's colour.
  std::vector<HalfColor> colors;
  /// 0 where a vertex takes the scene's light, 1 where it shines by itself.
  std::vector<float> glows;
  /// For a mesh with several materials: the place in `indices` where the second, third ... material takes over.
  std::vector<int> materialStarts;

  /// The materials' slots, and the stretch of `indices` that each covers: `first` to before `end`.
  int SlotCount() const { return static_cast<int>(materialStarts.size()) + 1; }
  struct Stretch {
    int first;
    int end;
  };
  Stretch SlotStretch(int slot) const {
    return {slot == 0 ? 0 : materialStarts[slot - 1],
            slot + 1 < SlotCount() ? materialStarts[slot] : static_cast<int>(indices.size())};
  }
};

/// The name of a `Primitive`, the path of a model, or a model's list of parts.
void ReadField(const FieldSource& source, Asset<Mesh>& mesh);

}  // namespace skyhook
