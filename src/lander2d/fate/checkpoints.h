#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Remembers the checkpoint that a lander entered last, for as long as the scene in which it was made is open.
class Lander2DCheckpointManager : public Component {
 public:
  /// Made in the active scene when there is none.
  static Lander2DCheckpointManager& Instance();

  /// Whether one has been reached that still exists. It never makes a manager.
  static bool HaveReachedAnyCheckpoints();

  SceneObject* GetLatestCheckpoint() const { return latestCheckpoint_.Get(); }
  void ReachedCheckpoint(SceneObject& checkpoint) { latestCheckpoint_ = checkpoint; }

 private:
  Ref<SceneObject> latestCheckpoint_;
};

/// Marks a lander, at or above its colliders, as one that takes checkpoints.
class Lander2DCheckpointUser : public Component {};

/// Makes the 2D trigger on its object a checkpoint.
class Lander2DCheckpointMarker : public Component {
 public:
  /// The caller adds the trigger.
  static Lander2DCheckpointMarker& Create(Vec3 position);

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace skyhook
