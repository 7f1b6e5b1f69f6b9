#pragma once

#include <vector>

#include "engine/physics2d/rigidbody2d.h"

namespace skyhook {

/// Sets the drag of some bodies by the speed of one, so that a lander can be steady when slow and free when fast.
class Lander2DRB2DSpeedToDragController : public Component {
 public:
  static void Describe(Fields<Lander2DRB2DSpeedToDragController>& fields);

  Ref<Rigidbody2D> ControllingRigidbody;
  std::vector<Ref<Rigidbody2D>> ControlledRigidbodies;

  /// It eases from key to key, and is level at each.
  Curve VelocityVsDrag;
  float DragMultiplier = 0;

 private:
  void OnPlaced() override;
  void OnPhysicsStep() override;
};

}  // namespace skyhook
