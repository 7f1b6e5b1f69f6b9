#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// A craft that rides on a cushion over the layer "Terrain". It only turns: the world slides by under it.
class HoverMode : public Component {
 public:
  static void Describe(Fields<HoverMode>& fields);

  Ref<SceneObject> World;
  float RateOfTurn = 150;  ///< degrees a second

  // In units a second squared.
  float Acceleration = 30;
  float Repeller = 50;  ///< the cushion's push at `minHeight`
  float Gravity = 5;

  /// The share of the velocity that is lost in a second.
  float Damping = 1;

  /// Below this the craft sinks no further.
  float minHeight = 1;
  /// Where the cushion begins.
  float targetHeight = 4;

  Vec3 velocity = kZero;
  float heading = 0;

 private:
  void OnFrame() override;

  void Steer(float seconds);
  void Hover(float seconds);
};

}  // namespace skyhook
