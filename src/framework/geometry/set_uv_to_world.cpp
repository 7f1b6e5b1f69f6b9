/*
 * Computes texture coordinates from the world positions of a mesh's vertices. OnStart either
 * spreads the component over the meshes at and below its object, or projects its own mesh and
 * then, if a material is given, replaces the renderer's materials. The projection is made once, so
 * an object that moves afterwards takes its texture along.
 */
#include "framework/geometry/set_uv_to_world.h"

#include <array>
#include <map>

#include "engine/base/log.h"

namespace skyhook {
namespace {

/// The point as seen along the axis that `normal` is nearest to.
Vec2 Flatten(Vec3 point, Vec3 normal) {
  // The sign does not matter, so opposite faces are projected alike. A normal of (0, -5, 1) drops
  // y and keeps x and z; a tie for the largest, as in (1, 1, 0), falls through to x and y.
  const Vec3 lean = glm::abs(normal);
  if (lean.x > lean.y && lean.x > lean.z) return {point.z, point.y};
  if (lean.y > lean.x && lean.y > lean.z) return {point.x, point.z};
  return {point.x, point.y};
}

}  // namespace

void SetUVToWorld::AddToAllMeshesWithHolders(SceneObject& root, bool preserveColor,
                                             const Asset<Material>& materialToUse) {
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    // The added component keeps DriveToAllChildren at false, so it projects its own mesh instead
    // of spreading further.
    auto& added = renderer->Object().AddComponent<SetUVToWorld>();
    added.PreserveColor = preserveColor;
    added.MaterialToUse = materialToUse;
  }
}

void SetUVToWorld::Describe(Fields<SetUVToWorld>& fields) {
  fields.Add("DriveToAllChildren", &SetUVToWorld::DriveToAllChildren);
  fields.Add("MaterialToUse", &SetUVToWorld::MaterialToUse);
  fields.Add("PreserveColor", &SetUVToWorld::PreserveColor);
  fields.Add("IncludeRotation", &SetUVToWorld::IncludeRotation);
}

void SetUVToWorld::OnStart() {
  if (DriveToAllChildren) {
    AddToAllMeshesWithHolders(Object(), PreserveColor, MaterialToUse);
  } else if (auto* renderer = GetComponent<MeshRenderer>()) {
    Project(renderer->EditMesh());
    if (MaterialToUse) ReplaceMaterials(*renderer);
  } else {
    Log::Error("SetUVToWorld: no mesh holder on {}", Object().Name());
  }
}

void SetUVToWorld::Project(Mesh& mesh) const {
  // ToWorld turns the points with the object. Undoing that turn lines the projection up with the
  // object's own axes, while its scale still counts.
  const Quat turnBack = IncludeRotation ? kNoRotation : glm::inverse(Object().Rotation());
  std::vector<Vec3> points;
  for (const Vec3 position : mesh.positions) points.push_back(turnBack * Object().ToWorld(position));

  // The coordinates are written by vertex index below, so there must be one for each vertex, even
  // if the mesh came without them.
  mesh.uvs.resize(points.size());
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const int a = mesh.indices[i];
    const int b = mesh.indices[i + 1];
    const int c = mesh.indices[i + 2];
    // Left at its raw length, since Flatten only compares the components with one another.
    const Vec3 normal = Cross(points.at(b) - points.at(a), points.at(b) - points.at(c));
    // A vertex shared by several triangles keeps the coordinates of the last one, so sides that
    // face different ways need their own vertices along a common edge. The indices were
    // range-checked by the at calls above.
    for (const int corner : {a, b, c}) mesh.uvs[corner] = Flatten(points[corner], normal);
  }
}

void SetUVToWorld::ReplaceMaterials(Renderer& renderer) const {
  // Slots of the same colour share one copy of the material. The map lasts for this call only, so
  // separate renderers get separate copies.
  std::map<std::array<float, 4>, Asset<Material>> copies;
  const auto copyIn = [&](Color color) {
    Asset<Material>& copy = copies[{color.r, color.g, color.b, color.a}];
    if (!copy) copy = MaterialToUse->Copy();
    copy->color = color;
    return copy;
  };
  for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
    // The slot's old colour has to be read before its material is replaced, because it is kept
    // nowhere else.
    renderer.SetSharedMaterial(PreserveColor ? copyIn(renderer.SharedMaterial(slot)->color) : MaterialToUse, slot);
  }
}

}  // namespace skyhook
