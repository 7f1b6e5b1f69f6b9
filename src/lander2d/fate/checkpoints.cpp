/*
 * Records progress when a lander enters a checkpoint's trigger: the marker recognises the lander
 * and tells the single manager, which keeps only the latest one.
 */
#include "lander2d/fate/checkpoints.h"

#include "engine/physics2d/collider2d.h"

namespace skyhook {
namespace {

Ref<Lander2DCheckpointManager> manager;

}  // namespace

Lander2DCheckpointManager& Lander2DCheckpointManager::Instance() {
  if (!manager) manager = SceneObject::Create("Lander2DCheckpointManager").AddComponent<Lander2DCheckpointManager>();
  return *manager;
}

bool Lander2DCheckpointManager::HaveReachedAnyCheckpoints() { return manager && manager->latestCheckpoint_; }

Lander2DCheckpointMarker& Lander2DCheckpointMarker::Create(Vec3 position) {
  SceneObject& object = SceneObject::Create("Lander2DCheckpointMarker.Create();");
  object.SetPosition(position);
  return object.AddComponent<Lander2DCheckpointMarker>();
}

void Lander2DCheckpointMarker::OnTriggerEnter2D(Collider2D& other) {
  // The search goes upwards from the collider, so a part of the lander counts as well. Entering an
  // earlier checkpoint again makes it the latest.
  if (other.Object().GetComponentInParents<Lander2DCheckpointUser>()) {
    Lander2DCheckpointManager::Instance().ReachedCheckpoint(Object());
  }
}

}  // namespace skyhook
