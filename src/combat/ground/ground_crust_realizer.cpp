/*
 * Replaces the segments of ground chains with solid slabs when the scene starts. Each slab pairs a
 * plain box collider with a three-faced mesh that flares beyond it, and is sized, placed and
 * turned from its segment.
 */
#include "combat/ground/ground_crust_realizer.h"

#include "combat/ground/ground_crust_gizmo.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "framework/input/my_layers.h"

namespace skyhook {
namespace {

/// A top, a near face and a bottom. The camera never sees the rest.
Asset<Mesh> SlabMesh(Vec3 size) {
  // The flare equals the thickness. A slab of 5 by 1 by 10 has a top 7 wide and 10 deep, and a
  // bottom 5 wide and 12 deep.
  const float flare = size.y;
  const Vec3 half = size / 2.0f;
  const Vec3 top = half + Vec3(flare, 0, 0);
  const Vec3 bottom = half + Vec3(0, 0, flare);

  auto mesh = std::make_shared<Mesh>();
  const auto addFace = [&](std::initializer_list<Vec3> corners, float Vec3::*textureV) {
    for (const Vec3& corner : corners) {
      mesh->positions.push_back(corner);
      // Texture coordinates are taken from the positions, so the texture keeps its scale however
      // long the slab is.
      mesh->uvs.emplace_back(corner.x, corner.*textureV);
    }
  };
  const Vec3 topLeft{-top.x, half.y, -top.z};
  const Vec3 topRight{top.x, half.y, -top.z};
  const Vec3 bottomLeft{-bottom.x, -half.y, -bottom.z};
  const Vec3 bottomRight{bottom.x, -half.y, -bottom.z};
  const auto far = [](Vec3 corner) { return corner * Vec3(1, 1, -1); };
  addFace({topLeft, far(topLeft), far(topRight), topRight}, &Vec3::z);
  addFace({bottomLeft, topLeft, topRight, bottomRight}, &Vec3::y);
  addFace({bottomLeft, far(bottomLeft), far(bottomRight), bottomRight}, &Vec3::z);
  // The faces share no corners, which keeps the edges between them sharp when normals are
  // computed. The bottom lists its corners in the same order as the top but faces the other way,
  // so its triangles are wound in reverse.
  mesh->indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 10, 9, 8, 11, 10};
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

SceneObject& GroundCrustRealizer::CreateTrapezoidalCube(Vec3 size) {
  SceneObject& slab = SceneObject::Create("CreateTrapezoidalCube");
  slab.AddComponent<MeshRenderer>().SetSharedMesh(SlabMesh(size));
  slab.AddComponent<BoxCollider>().SetSize(size);
  return slab;
}

void GroundCrustRealizer::OnStart() {
  for (const GroundCrustGizmo* chain : Object().GetComponentsInChildren<GroundCrustGizmo>()) {
    for (const GroundCrustGizmo::Segment& segment : chain->Segments()) {
      SceneObject& slab = CreateTrapezoidalCube({Length(segment.Way()), kThickness, kDepth});
      // The slab hangs from the segment's first point, not from the chain, whose children all
      // count as points and would gain one with each slab.
      slab.SetParent(segment.from);
      slab.SetLayer(MyLayers::Terrain());
      slab.SetPosition(segment.Middle());
      slab.SetRotation(segment.Rotation());
      slab.RequireComponent<MeshRenderer>().SetSharedMaterial(MaterialFactory::GetRock());
    }
  }
  Destroy(*this);
}

}  // namespace skyhook
