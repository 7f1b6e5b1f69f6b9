#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Once a second, nudges its object's body awake if it has fallen asleep.
class WakeUpRigidbody : public Component {
 private:
  void OnPhysicsStep() override;

  float age_ = 0;
};

/// Pushes its object's body against gravity, just enough to float a mass of 1, and keeps its mesh's normals fresh.
class Lift : public Component {
 private:
  void OnPhysicsStep() override;
};

}  // namespace skyhook
