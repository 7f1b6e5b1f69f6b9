#pragma once

#include <vector>

#include "criticalmass/outlines/cm_shedit_level_def.h"
#include "engine/graphics/material.h"
#include "engine/scene/templates.h"

namespace skyhook {

class CMLevelController;

/// Lines the walls of one outline level with solid pieces, all of one shape that is drawn by lot, in the ground
/// materials of the current world.
class OutlineWalls {
 public:
  explicit OutlineWalls(CMLevelController& level);

  /// The wall is in world units. Its pieces touch each other, and one lies on each of its ends.
  void Build(const CMLineSegment& wall);

 private:
  struct Piece {
    SceneObject& object;
    float size;  ///< the distance to the next piece
  };
  using GeometryFunction = Piece (*)(Vec3 normal);

  static Piece CreateGeometryCubes(Vec3 normal);
  static Piece CreateGeometrySpheres(Vec3 normal);
  static Piece CreateGeometryGem4s(Vec3 normal);

  Piece PlacePiece(Vec3 position, Vec3 normal) const;
  void ApplyRandomMaterialToRenderers(SceneObject& piece) const;
  void CountTowardsTree(SceneObject& piece);

  CMLevelController& level_;
  int piecesUntilTree_;
  std::vector<Asset<Material>> groundMaterials_;
  std::vector<Asset<Template>> trees_;
  GeometryFunction makePiece_;
};

}  // namespace skyhook
