/*
 * Runs the whole motion as one coroutine on the object that it moves. Attach only stores the
 * parameters; Tween reads the object's own starting position and scale once, but the target's
 * position anew in each frame, so the path bends after a moving target.
 */
#include "framework/timers/tween_position_and_scale_and_destroy.h"

#include "engine/base/clock.h"

namespace skyhook {

TweenPositionAndScaleAndDestroy& TweenPositionAndScaleAndDestroy::Attach(SceneObject& object, SceneObject& target,
                                                                         Vec3 targetOffset, Vec3 endScale,
                                                                         float startFacing, float endFacing,
                                                                         float seconds) {
  auto& tween = object.AddComponent<TweenPositionAndScaleAndDestroy>();
  tween.target_ = target;
  tween.targetOffset_ = targetOffset;
  tween.endScale_ = endScale;
  tween.startFacing_ = startFacing;
  tween.endFacing_ = endFacing;
  tween.seconds_ = seconds;
  return tween;
}

Routine TweenPositionAndScaleAndDestroy::Tween() {
  const Vec3 startPosition = Object().Position();
  const Vec3 startScale = Object().LocalScale();
  // The test comes before the division and after each wait, so 0 seconds goes straight to Destroy
  // and a lost target is not dereferenced. At age 0.5 of 2 seconds the fraction is 0.25.
  for (float age = 0; age < seconds_ && target_; age += Clock::DeltaTime()) {
    const float fraction = age / seconds_;
    Object().SetPosition(Lerp(startPosition, target_->Position() + targetOffset_, fraction));
    Object().SetLocalScale(Lerp(startScale, endScale_, fraction));
    Object().SetLocalRotation(Euler(0, LerpAngle(startFacing_, endFacing_, fraction), 0));
    co_await NextFrame();
  }
  Destroy(Object());
}

}  // namespace skyhook
