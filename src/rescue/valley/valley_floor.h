#pragma once

#include <vector>

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Lays blocks of rock and grass end to end, starting at the origin.
class ValleyFloor {
 public:
  /// The length of every block along the floor.
  static constexpr float blockWidth = 5;

  /// The blocks go under `parent`.
  explicit ValleyFloor(SceneObject& parent);
  ValleyFloor(const ValleyFloor&) = delete;
  ~ValleyFloor();

  /// At 0 degrees a block runs to the right, at 90 straight up, and beyond that it overhangs.
  void AddRock(int degrees) { AddChunk(MakeTerrain(), static_cast<float>(degrees)); }

  /// Lays a level block to land on, and returns its cube.
  SceneObject& AddGrass() { return AddChunk(MakeLandable(), 0).Child(0); }

  /// Raises the start of the next block.
  void Step(float height) { cursor_.y += height; }

  /// Where the next block begins.
  Vec3 Cursor() const { return cursor_; }

  /// Where a prop stands on the last block: a little above its middle.
  Vec3 PropAnchor() const { return lastCenterPos_; }

  /// Where the first block begins, and where each one ends.
  const std::vector<Vec2>& Points() const { return points_; }
  Rect Extent() const;

 private:
  SceneObject& MakeTerrain() { return CopyBlock(goTerrain_); }
  SceneObject& MakeLandable() { return CopyBlock(goLandable_); }
  SceneObject& CopyBlock(const SceneObject& original);
  SceneObject& AddChunk(SceneObject& chunk, float degrees);

  SceneObject& parent_;
  SceneObject& goTerrain_;
  SceneObject& goLandable_;
  Vec3 cursor_ = kZero;
  Vec3 lastCenterPos_ = kZero;
  std::vector<Vec2> points_{Vec2(0)};
};

}  // namespace skyhook
