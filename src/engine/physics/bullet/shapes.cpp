#include "engine/physics/bullet/shapes.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/graphics/mesh.h"
#include "engine/physics/bullet/convert.h"

namespace skyhook::bullet {
namespace {

constexpr float kBoundsPadding = 0.04f;

/// Bullet grows a hull by its margin and rounds the edges of a box by it, which leaves a groove where two boxes meet.
constexpr float kMargin = 0.005f;

/// A compound forgets a part's contacts as soon as their bounds come apart, which makes a resting contact flicker.
template <class Shape>
class Padded : public Shape {
 public:
  using Shape::Shape;

  void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override {
    Shape::getAabb(pose, low, high);
    low -= ToBullet(Vec3(kBoundsPadding));
    high += ToBullet(Vec3(kBoundsPadding));
  }
};

/// A shape of bare triangles that owns them.
class TriangleShape : public btBvhTriangleMeshShape {
 public:
  explicit TriangleShape(std::unique_ptr<btTriangleMesh> triangles)
      : btBvhTriangleMeshShape(triangles.get(), /*useQuantizedAabbCompression=*/true),
        triangles_(std::move(triangles)) {}

 private:
  std::unique_ptr<btTriangleMesh> triangles_;
};

std::unique_ptr<btCollisionShape> MakeHull(const Mesh& mesh, Vec3 scale) {
  auto hull = std::make_unique<Padded<btConvexHullShape>>();
  for (Vec3 position : mesh.positions) hull->addPoint(ToBullet(position * scale), /*recalculateLocalAabb=*/false);
  hull->setMargin(kMargin);
  hull->recalcLocalAabb();
  return hull;
}

std::unique_ptr<btCollisionShape> MakeTriangles(const Mesh& mesh, Vec3 scale) {
  auto triangles = std::make_unique<btTriangleMesh>();
  const auto corner = [&](size_t index) { return ToBullet(mesh.positions.at(mesh.indices[index]) * scale); };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  return std::make_unique<TriangleShape>(std::move(triangles));
}

std::unique_ptr<btCollisionShape> Make(const BoxGeometry& box) {
  if (!IsSane(box.size)) return nullptr;
  auto shape = std::make_unique<Padded<btBoxShape>>(ToBullet(glm::max(box.size, kMinColliderSize) / 2.0f));
  shape->setMargin(std::min(shape->getMargin(), kMargin));
  return shape;
}

std::unique_ptr<btCollisionShape> Make(const SphereGeometry& sphere) {
  if (!IsSane(Vec3(sphere.radius))) return nullptr;
  return std::make_unique<Padded<btSphereShape>>(std::max(sphere.radius, kMinColliderSize / 2));
}

std::unique_ptr<btCollisionShape> Make(const MeshGeometry& geometry) {
  const auto& [mesh, scale, convex] = geometry;
  if (!mesh || mesh->indices.size() < 3 || !IsSane(scale) || !std::ranges::all_of(mesh->positions, IsSane)) {
    return nullptr;
  }
  return convex ? MakeHull(*mesh, scale) : MakeTriangles(*mesh, scale);
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Geometry& geometry) {
  return std::visit([](const auto& form) { return Make(form); }, geometry);
}

}  // namespace skyhook::bullet
