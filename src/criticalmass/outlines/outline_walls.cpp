/*
 * Lines walls with pieces of random size. The constructor draws one shape and loads the materials
 * and trees, and these then serve each wall given to `Build`. `Build` steps along the wall while
 * `PlacePiece` makes, positions, parents and paints a piece, and the piece's size sets the next
 * step. The countdown to the next tree is kept between walls, so short forest walls add up to a
 * tree.
 */
#include "criticalmass/outlines/outline_walls.h"

#include <array>

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"

namespace skyhook {
namespace {

constexpr int kFewestPiecesToATree = 4;
constexpr int kMostPiecesToATree = 7;

std::vector<Asset<Material>> LoadGroundMaterials() {
  // The world cursor counts from 0 and the folders from 1, so cursor 0 reads "World1".
  auto materials =
      Resources::LoadAll<Material>(fmt::format("CM/Materials/Shedit/World{}/", CMGlobals::WorldCursor() + 1));
  // The list must not stay empty, because each renderer picks from it.
  if (materials.empty()) materials.push_back(Resources::Load<Material>("CM/Materials/Shedit/FallbackDirt"));
  return materials;
}

}  // namespace

OutlineWalls::OutlineWalls(CMLevelController& level)
    : level_(level),
      piecesUntilTree_(Random::Int(0, kMostPiecesToATree + 1)),
      groundMaterials_(LoadGroundMaterials()),
      trees_(Resources::LoadAll<Template>("CM/Prefabs/ForestTrees/")),
      makePiece_(Random::Pick(std::array{&CreateGeometryCubes, &CreateGeometrySpheres, &CreateGeometryGem4s})) {}

void OutlineWalls::Build(const CMLineSegment& wall) {
  const float length = Distance(wall.a, wall.b);
  const Vec3 normal = Cross(kBack, wall.b - wall.a);
  // Sizes 1.5, 1 and 2 on a wall of length 4 put pieces at 0, 1.5 and 2.5; the next would be at
  // 4.5, past the end. The test of the length keeps a wall of no length from dividing by zero.
  for (float along = 0; length > 0 && along <= length;) {
    const Piece piece = PlacePiece(Lerp(wall.a, wall.b, along / length), normal);
    for (const std::string& tag : wall.stringTags) {
      if (Contains(tag, "forest")) CountTowardsTree(piece.object);
    }
    along += piece.size;
  }
  // The steps seldom land exactly on `b`, so a last piece closes the wall. It does not count
  // towards a tree.
  PlacePiece(wall.b, normal);
}

OutlineWalls::Piece OutlineWalls::CreateGeometryCubes(Vec3 /*normal*/) {
  const float size = Random::Float(1, 2);
  SceneObject& cube = CreatePrimitive(Primitive::Cube);
  cube.SetLocalRotation(Euler(Vec3{Random::Float(0, 360), Random::Float(0, 360), 0}));
  cube.SetLocalScale(Vec3(size));
  return {cube, size};
}

OutlineWalls::Piece OutlineWalls::CreateGeometrySpheres(Vec3 /*normal*/) {
  const float size = Random::Float(1, 2.5f);
  SceneObject& sphere = CreatePrimitive(Primitive::Sphere);
  sphere.SetLocalScale(size * Vec3{Random::Float(1, 1.25f), Random::Float(1, 1.2f), Random::Float(1, 1.25f)});
  return {sphere, size};
}

OutlineWalls::Piece OutlineWalls::CreateGeometryGem4s(Vec3 normal) {
  const float size = Random::Float(1.5f, 2);
  SceneObject& gem = Instantiate("CM/Prefabs/20160705_gem_4_sided_prefab");
  gem.LookAt(normal);
  gem.SetLocalScale(Vec3(size));
  return {gem, size};
}

OutlineWalls::Piece OutlineWalls::PlacePiece(Vec3 position, Vec3 normal) const {
  const Piece piece = makePiece_(normal);
  piece.object.SetPosition(position);
  piece.object.SetParent(level_.Object());
  ApplyRandomMaterialToRenderers(piece.object);
  if (auto* collider = piece.object.GetComponent<Collider>()) collider->SetMaterial(level_.pm);
  return piece;
}

void OutlineWalls::ApplyRandomMaterialToRenderers(SceneObject& piece) const {
  for (Renderer* renderer : piece.GetComponentsInChildren<Renderer>()) {
    renderer->SetSharedMaterial(Random::Pick(groundMaterials_));
  }
}

void OutlineWalls::CountTowardsTree(SceneObject& piece) {
  // A count of 4 passes over three forest pieces and plants the tree on the fourth.
  if (--piecesUntilTree_ > 0 || trees_.empty()) return;
  piecesUntilTree_ = Random::Int(kFewestPiecesToATree, kMostPiecesToATree + 1);
  SceneObject& tree = Instantiate(Random::Pick(trees_)->Root());
  tree.SetParent(piece);
  tree.SetLocalPosition(kZero);
}

}  // namespace skyhook
