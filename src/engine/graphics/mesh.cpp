/*
 * Builds, checks and rescales triangle meshes, and packs vertex colours into half floats. Files
 * and lists of parts go through `BuildModel`, which calls `LeaveOutImpliedLists` on the merged
 * mesh to drop normals that `TriangleNormals` would find again. A change to how normals are found
 * here therefore also changes the meshes that leave theirs out. `TriangleNormals` calls `Validate`
 * first, since its loop indexes the lists unchecked.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <glm/gtc/packing.hpp>
#include <stdexcept>

#include "engine/graphics/model/model.h"
#include "engine/graphics/primitives.h"

namespace skyhook {
namespace {

void Normalize(std::vector<Vec3>& normals) {
  for (Vec3& normal : normals) {
    if (const float length = glm::length(normal); length > 0) normal /= length;
  }
}

}  // namespace

HalfColor::HalfColor(const Color& color) : halves_(glm::packHalf4x16({color.r, color.g, color.b, color.a})) {}

HalfColor::operator Color() const {
  const Vec4 color = glm::unpackHalf4x16(halves_);
  return {color.r, color.g, color.b, color.a};
}

Asset<Mesh> Mesh::FromFile(const ResourceFile& file) { return BuildModel(file.ReadYaml()); }

std::vector<Vec3> Mesh::TriangleNormals() const {
  Validate();
  std::vector<Vec3> sums(positions.size(), Vec3(0));
  // A cross product is as long as twice its triangle's area, so large triangles weigh more in the
  // sum. A vertex that no triangle uses keeps a zero normal, which `Normalize` passes over.
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 first = positions[indices[i]];
    const Vec3 normal = glm::cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
    for (size_t corner = i; corner < i + 3; ++corner) sums[indices[corner]] += normal;
  }
  Normalize(sums);
  return sums;
}

void Mesh::LeaveOutImpliedLists() {
  constexpr float kSameDirection = 0.9999f;
  if (std::ranges::all_of(glows, [](float glow) { return glow == 0; })) glows.clear();
  const auto same = [](Vec3 given, Vec3 found) { return Dot(given, found) > kSameDirection; };
  if (!normals.empty() && std::ranges::equal(normals, TriangleNormals(), same)) normals.clear();
}

void Mesh::Scale(Vec3 factor) {
  for (Vec3& position : positions) position *= factor;
  // Each axis takes the product of the other two factors, which is how a cross product changes
  // when its edges are scaled. Factor (2, 1, 1) turns (1, 1, 0) into (1, 2, 0), and a factor of 0
  // needs no division.
  for (Vec3& normal : normals) normal *= Vec3(factor.y * factor.z, factor.x * factor.z, factor.x * factor.y);
  Normalize(normals);
}

Bounds Mesh::CalculateBounds() const {
  Bounds bounds;
  for (const Vec3& position : positions) bounds.Include(position);
  return bounds;
}

void Mesh::Validate() const {
  for (const size_t length : {normals.size(), uvs.size(), colors.size(), glows.size()}) {
    if (length != 0 && length != positions.size()) {
      throw std::invalid_argument("a mesh's vertex lists differ in length");
    }
  }
  const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(positions); };
  if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex)) {
    throw std::invalid_argument("a mesh's indices do not make triangles of its vertices");
  }
  // A start may repeat or equal the index count, which leaves a slot empty: with 6 indices, {0, 6}
  // gives the stretches 0-0, 0-6 and 6-6.
  const auto isTriangle = [&](int start) { return start >= 0 && start <= std::ssize(indices) && start % 3 == 0; };
  if (!std::ranges::is_sorted(materialStarts) || !std::ranges::all_of(materialStarts, isTriangle)) {
    throw std::invalid_argument("a mesh's materials do not start at its triangles");
  }
}

void ReadField(const FieldSource& source, Asset<Mesh>& mesh) {
  const DataNode& node = source.node;
  if (node.IsList()) {
    mesh = BuildModel(node);
  } else if (const auto primitive = node.IsScalar() ? ParseEnum<Primitive>(node.Text()) : std::nullopt) {
    mesh = PrimitiveMesh(*primitive);
  } else {
    ReadField<Mesh>(source, mesh);
  }
}

}  // namespace skyhook
