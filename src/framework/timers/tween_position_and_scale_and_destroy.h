#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Moves, scales and turns its object towards a target that may be moving, and destroys the object when the time is up
/// or the target is gone.
class TweenPositionAndScaleAndDestroy : public Component {
 public:
  /// The facings are angles about the vertical; the turn between them takes the shorter way.
  static TweenPositionAndScaleAndDestroy& Attach(SceneObject& object, SceneObject& target, Vec3 targetOffset,
                                                 Vec3 endScale, float startFacing, float endFacing, float seconds);

 private:
  void OnStart() override { Run(Tween()); }
  Routine Tween();

  Ref<SceneObject> target_;
  Vec3 targetOffset_ = kZero;
  Vec3 endScale_ = kOne;
  float startFacing_ = 0;
  float endFacing_ = 0;
  float seconds_ = 0;
};

}  // namespace skyhook
