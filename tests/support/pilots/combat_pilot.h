#pragma once

#include "engine/scene/scene_object.h"
#include "support/pilots/ship_pilot.h"

namespace skyhook {

/// Flies and fights the Combat level that has just begun, by a player's inputs alone.
class CombatPilot : public ShipPilot {
 public:
  explicit CombatPilot(GameTest& game);

  /// Destroys every target, in the order of the level's file, and lands on the goal. On television it refuels on the
  /// way. It returns once the after-action report is open.
  void FlyLevel();

  void AwaitShip();

  /// Bombs a standing target or shoots a hanging one, from beyond the reach of a gun.
  void Attack(SceneObject& target);

  /// Lands on the pad and stays until it has had time to act.
  void Visit(const SceneObject& pad);

  static SceneObject& GoalPad();

 private:
  void RefuelBefore(const SceneObject& target);

  std::vector<Ref<SceneObject>> guns_;
};

}  // namespace skyhook
