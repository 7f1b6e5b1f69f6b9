#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Lets the player pan the view by a drag that begins near the ship.
class LookAway : public Component {
 public:
  static void InitWave();

  static inline bool IsLookingAway = false;

  /// The camera adds it in every physics step.
  static inline Vec3 LookAwayOffset = kZero;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnGui() override;

  /// Whether the pointer, in pixels from the bottom left, is dragging the view.
  bool Drag(Vec2 pointer, bool newlyPressed);

  Vec2 dragStart_{};
  Vec2 dragNow_{};
};

}  // namespace skyhook
