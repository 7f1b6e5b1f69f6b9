/*
 * Lays the valley floor by copying two template boxes, one of rock and one of grass, and moving a
 * cursor along. Each copy is placed half a block ahead of the cursor, which then jumps to the
 * block's far end and is recorded as a floor point. The templates go when the `ValleyFloor` does,
 * while the copies stay under the parent.
 */
#include "rescue/valley/valley_floor.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "framework/input/my_layers.h"
#include "framework/product/performance_configuration.h"
#include "rescue/landing/ground_tags.h"

namespace skyhook {
namespace {

struct BlockKind {
  const char* texture;
  Vec3 size;  ///< longer than `blockWidth`, so that no gap opens at a bend
  float yOffset;
  const char* tag;
};

constexpr BlockKind kRock{"newtex_rock", {5.5f, 1.05f, 12}, -0.5f, ""};
constexpr BlockKind kGrass{"newtex_grass", {5.5f, 5.5f, 24}, -2.5f, kLandableTag};

/// Every other block is drawn deeper, so that the fronts of two neighbours do not flicker where they overlap.
constexpr float kOddBlockDepthScale = 1.1f;
// Shared by both kinds and by successive valleys, and never reset: only the alternation matters.
int ZScaleCounter = 0;

constexpr float kPropHeight = 0.5f;

// Works on a copy, so that setting the texture leaves the loaded material as it was for its other
// users.
Asset<Material> MakeNewTex(const std::string& name) {
  Asset<Material> material = Resources::Load<Material>("Textures/newtex/newtex_mtl")->Copy();
  material->texture = Resources::Load<Texture>("Textures/newtex/" + name);
  return material;
}

// The cube must stay the holder's first child, since `CopyBlock` and `AddGrass` reach it as child
// 0.
SceneObject& MakeTexturedBox(const BlockKind& kind) {
  SceneObject& holder = SceneObject::Create("MakeBox5x1()");
  SceneObject& cube = CreatePrimitive(Primitive::Cube);
  cube.SetParent(holder);
  cube.RequireComponent<BoxCollider>().SetSize(kind.size);
  auto& renderer = cube.RequireComponent<MeshRenderer>();
  renderer.EditMesh().Scale(kind.size);
  renderer.SetSharedMaterial(MakeNewTex(kind.texture));
  if (PerformanceConfiguration::EnableShadowBlob) cube.SetLayer(MyLayers::Shadowable());
  cube.SetTag(kind.tag);
  holder.SetTag(kind.tag);
  holder.SetPosition(kUp * kind.yOffset);
  return holder;
}

}  // namespace

ValleyFloor::ValleyFloor(SceneObject& parent)
    : parent_(parent), goTerrain_(MakeTexturedBox(kRock)), goLandable_(MakeTexturedBox(kGrass)) {}

ValleyFloor::~ValleyFloor() {
  Destroy(goTerrain_);
  Destroy(goLandable_);
}

Rect ValleyFloor::Extent() const {
  // There is always a first point, because `points_` starts out with the origin.
  Vec2 low = points_.front();
  Vec2 high = low;
  for (const Vec2 point : points_) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

SceneObject& ValleyFloor::CopyBlock(const SceneObject& original) {
  SceneObject& block = Instantiate(original, &parent_);
  // Only the mesh deepens, from 12 to 13.2 for rock; the collider keeps its size.
  if (++ZScaleCounter % 2 == 1) {
    block.Child(0).RequireComponent<MeshRenderer>().EditMesh().Scale({1, 1, kOddBlockDepthScale});
  }
  return block;
}

SceneObject& ValleyFloor::AddChunk(SceneObject& chunk, float degrees) {
  const Quat slope = Euler(0, 0, degrees);
  // From the origin, 0 degrees puts the middle at (2.5, 0) and the cursor at (5, 0); 90 degrees
  // ends at (0, 5).
  const Vec3 step = slope * kRight * blockWidth;
  const Vec3 middle = cursor_ + step / 2.0f;
  // Moves instead of setting the position, which keeps the `yOffset` that the template's holder
  // carries.
  chunk.Move(middle);
  chunk.SetLocalRotation(slope);
  lastCenterPos_ = middle + kUp * kPropHeight;
  cursor_ += step;
  // A `Step` records no point of its own; its height first shows in the end of the next block.
  points_.emplace_back(cursor_);
  return chunk;
}

}  // namespace skyhook
