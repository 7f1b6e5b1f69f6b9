#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Builds a level when its scene starts: a row of columns between two walls, with the spawn point on the first and a
/// base on each of the others. It signals when the last base has been captured.
class Lander2DProcgen_Cubes : public Component {
 public:
  static void Describe(Fields<Lander2DProcgen_Cubes>& fields);

  Asset<Material> mtlGround;
  Asset<Material> mtlBaseCaptured;
  Asset<Material> mtlBaseUncaptured;
  Ref<SceneObject> SimpleFlagCaptureProgressIndicatorTemplate;

  // Scenery without colliders, all of it optional. The first two are stretched from a column of the middle width and
  // from the shortest wall.
  Ref<SceneObject> columnTrim;
  Ref<SceneObject> wallTrim;
  Ref<SceneObject> spawnTrim;

  /// Moved to just below the lowest column, so that a lander that misses them is soon back. It has to start later.
  Ref<SceneObject> killPlane;

 private:
  void OnStart() override;

  /// `top` is the middle of a column's top face.
  SceneObject& BuildColumn(const std::string& name, Vec3 top, float width);
  void BuildSpawnPoint(Vec3 top);
  void BuildBase(SceneObject& column, float width);
  void BuildWall(float x, float lowestTop, float highestTop);
  void CreateCheckpointAbove(Vec3 top);
  void DecrementBaseCountToCapture();

  int basesToCapture_ = 0;
};

}  // namespace skyhook
