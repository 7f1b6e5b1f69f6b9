#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Remembers how the ship flew a moment ago, so that its wreck flies on as it did before the impact.
class VelocityHistoryTracker : public Component {
 public:
  static VelocityHistoryTracker& Attach(SceneObject& ship) { return ship.AddComponent<VelocityHistoryTracker>(); }

  /// Between 0.2 and 0.4 seconds old, and zero for a ship that is younger.
  Vec3 GetHistoricVelocity() const { return older_; }

 private:
  void OnCreate() override { Run(Sample()); }
  Routine Sample();

  Vec3 older_ = kZero;
  Vec3 latest_ = kZero;
};

}  // namespace skyhook
