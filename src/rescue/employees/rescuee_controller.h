#pragma once

#include "engine/scene/component.h"

namespace skyhook {

class Animator;
class RadarBlip;

/// An employee who strolls about a landing site and waves, and who runs to the ship once it has landed there. Only the
/// animation moves the figure along. Boarding removes this component, which is how the others can tell.
class RescueeController : public Component {
 public:
  // The values of the animation's "speed".
  static constexpr float xVelocityWalkAround = 1;
  static constexpr float xVelocityRunToPlayer = 2;

  static constexpr float xProximityRequiredForBoarding = 0.25f;

  /// Turns the figure to the left (below 0), the viewer (0) or the right, and returns that angle about the vertical.
  float SetFacing(int facing);

  // The landing site's extent in the world.
  float xLeftLimit = 0;
  float xRightLimit = 0;

 private:
  void OnStart() override;

  Routine Live();
  bool IsShipWaiting() const;
  void Go(int facing, float pace);
  void Wander();

  /// Sets off that way, or stops and waves.
  void Decide(int facing);
  void MakeFor(SceneObject& ship);
  void Board(SceneObject& ship);

  Ref<Animator> animator_;
  Ref<RadarBlip> blip_;
  float secondsSinceDecision_ = 0;
  int facing_ = 0;
};

}  // namespace skyhook
