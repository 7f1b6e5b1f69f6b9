/*
 * Makes the meshes of the basic shapes and the scene objects that show them. Every shape is built
 * by `AddGrid`, which asks a function for the surface point at each texture coordinate:
 * `AddSquare` supplies flat sides and `OnSphere` a ball. The meshes are made once, on first use,
 * and then shared, so changing one changes it for each object that shows it.
 */
#include "engine/graphics/primitives.h"

#include <array>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"

namespace skyhook {
namespace {

constexpr float kPlaneSide = 10;
constexpr int kSphereColumns = 20;
constexpr int kSphereRows = 12;
/// A sphere that spans fewer pixels than this (along its box's diagonal) is drawn with these few.
constexpr float kFarSphereBelowPixels = 24;
// 80 triangles in place of the 480 of the near sphere.
constexpr int kFarSphereColumns = 8;
constexpr int kFarSphereRows = 5;

struct SurfacePoint {
  Vec3 position;
  Vec3 normal;
};

/// Adds a grid of quads over the surface that `pointAt` gives for each texture coordinate.
template <class PointAt>
void AddGrid(Mesh& mesh, int columns, int rows, PointAt pointAt) {
  // Vertices go row by row, `columns + 1` to a row, so the one above is that many further on. With
  // one column and row the triangles are 0 2 3 and 0 3 1. The last row and column add vertices but
  // begin no quad.
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const int here = static_cast<int>(mesh.positions.size());
      const int above = here + columns + 1;
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      const SurfacePoint point = pointAt(uv);
      mesh.positions.push_back(point.position);
      mesh.normals.push_back(point.normal);
      mesh.uvs.push_back(uv);
      if (row < rows && column < columns) {
        mesh.indices.insert(mesh.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
      }
    }
  }
}

/// Adds a square that looks along `normal` from `distance` off the origin.
void AddSquare(Mesh& mesh, Vec3 normal, float distance, float side) {
  // `normal` has to lie along an axis. For the top and bottom `kUp` would be parallel to it and
  // the cross product zero, so forward or its opposite serves as up.
  const Vec3 up = normal.y == 0 ? kUp : kForward * normal.y;
  const Vec3 right = Cross(normal, up);
  AddGrid(mesh, 1, 1, [&](Vec2 uv) {
    return SurfacePoint{normal * distance + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side, normal};
  });
}

// `uv.y` climbs from the bottom pole to the top, and `uv.x` goes once around, starting at +z. The
// first and last columns share their places but not their texture coordinates. Halving the unit
// normal gives a diameter of 1.
SurfacePoint OnSphere(Vec2 uv) {
  const float around = 2 * kPi * uv.x;
  const float radius = std::sin(kPi * uv.y);
  const Vec3 normal(-radius * std::sin(around), -std::cos(kPi * uv.y), radius * std::cos(around));
  return {normal / 2.0f, normal};
}

Asset<Mesh> MakeMesh(Primitive primitive) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName(NameOf(primitive));
  switch (primitive) {
    case Primitive::Cube:
      for (const Vec3 normal : {kBack, kRight, kForward, kLeft, kUp, kDown}) AddSquare(*mesh, normal, 0.5f, 1);
      break;
    case Primitive::Sphere: AddGrid(*mesh, kSphereColumns, kSphereRows, OnSphere); break;
    case Primitive::Quad: AddSquare(*mesh, kBack, 0, 1); break;
    case Primitive::Plane: AddSquare(*mesh, kUp, 0, kPlaneSide); break;
  }
  return mesh;
}

const Asset<Mesh>& FarSphereMesh() {
  static const Asset<Mesh> mesh = [] {
    auto far = std::make_shared<Mesh>();
    far->SetName("FarSphere");
    AddGrid(*far, kFarSphereColumns, kFarSphereRows, OnSphere);
    return far;
  }();
  return mesh;
}

}  // namespace

const Asset<Mesh>& PrimitiveMesh(Primitive primitive) {
  // The primitive's value is the index, so this list has to keep the order of the enum; `at`
  // throws for a value beyond it.
  static const std::array meshes = {MakeMesh(Primitive::Cube), MakeMesh(Primitive::Sphere), MakeMesh(Primitive::Quad),
                                    MakeMesh(Primitive::Plane)};
  return meshes.at(static_cast<size_t>(primitive));
}

SceneObject& CreatePrimitive(Primitive primitive) {
  SceneObject& object = SceneObject::Create(NameOf(primitive));
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.SetSharedMesh(PrimitiveMesh(primitive));
  if (primitive == Primitive::Cube) {
    object.AddComponent<BoxCollider>();
  } else if (primitive == Primitive::Sphere) {
    // Only the drawing gets coarser from afar; the collider stays the same.
    renderer.SetFarMesh(FarSphereMesh(), kFarSphereBelowPixels);
    object.AddComponent<SphereCollider>();
  } else {
    object.AddComponent<MeshCollider>();
  }
  return object;
}

}  // namespace skyhook
