/*
 * Records the poses before and after a physics step for each object that the step moved, and shows
 * a blend of the two until the true pose is put back. `RestoreTruePoses` has to run before
 * `BeginStep`, which discards the records. An object finds its record in the shared list through
 * its `smoothingIndex_`, which is -1 while it has none.
 */
#include "engine/scene/step_smoothing.h"

#include <utility>

#include "engine/base/clock.h"

namespace skyhook {
namespace {
int64_t currentStep = 0;
}

struct StepSmoothing::Motion {
  Ref<SceneObject> object;
  Vec3 fromPosition;
  Vec3 toPosition;
  Quat fromRotation;
  Quat toRotation;

  /// Frame code has set part of the pose, so a listener may have read the rest of it while it was not the true one.
  bool jumped = false;
};

std::vector<StepSmoothing::Motion>& StepSmoothing::Motions() {
  static std::vector<Motion> motions;
  return motions;
}

// Makes a record only within a step, and not for an object that started afresh in that same step.
// The pointer holds good until the next record is added.
StepSmoothing::Motion* StepSmoothing::MotionOf(SceneObject& object) {
  if (object.smoothingIndex_ < 0) {
    if (!Clock::InPhysicsStep() || object.settledSinceStep_ == currentStep) return nullptr;
    // The object still has its old pose here, since notes come before the change. Both ends start
    // from it, so an object that only turns stays in place.
    object.smoothingIndex_ = static_cast<int>(Motions().size());
    Motions().push_back(
        {object, object.localPosition_, object.localPosition_, object.localRotation_, object.localRotation_});
  }
  return &Motions()[object.smoothingIndex_];
}

void StepSmoothing::NotePosition(SceneObject& object, Vec3 position) {
  Motion* motion = MotionOf(object);
  if (!motion) return;
  if (Clock::InPhysicsStep()) {
    // The start is left alone, so several moves in one step blend from the pose before the first
    // to the last.
    motion->toPosition = position;
    return;
  }
  // Axis by axis, so that code which only pins a craft's depth every frame does not hold it back.
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    // Compares with the pose on show: if x stands at 5 between 0 and 10 and code sets x to 5 and z
    // to 3, x goes on blending while z becomes 3 at both ends.
    if (position[axis] != object.localPosition_[axis])
      motion->fromPosition[axis] = motion->toPosition[axis] = position[axis];
  }
  motion->jumped = true;
}

void StepSmoothing::NoteRotation(SceneObject& object, Quat rotation) {
  Motion* motion = MotionOf(object);
  if (!motion) return;
  motion->toRotation = rotation;
  if (Clock::InPhysicsStep()) return;
  motion->fromRotation = rotation;
  motion->jumped = true;
}

void StepSmoothing::StartAfresh(SceneObject& object) {
  // The record is emptied, not erased, because erasing would shift the indices that other objects
  // hold.
  if (object.smoothingIndex_ >= 0) Motions()[std::exchange(object.smoothingIndex_, -1)].object = nullptr;
  object.settledSinceStep_ = currentStep;
}

void StepSmoothing::Show(SceneObject& object, Vec3 position, Quat rotation) {
  object.localPosition_ = position;
  object.localRotation_ = rotation;
  object.ForgetWorldPose();
}

void StepSmoothing::RestoreTruePoses() {
  for (Motion& motion : Motions()) {
    if (!motion.object) continue;
    Show(*motion.object, motion.toPosition, motion.toRotation);
    if (std::exchange(motion.jumped, false)) motion.object->AnnounceMove();
  }
}

void StepSmoothing::BeginStep() {
  for (const Motion& motion : Motions()) {
    if (motion.object) motion.object->smoothingIndex_ = -1;
  }
  Motions().clear();
  ++currentStep;
}

void StepSmoothing::ShowBetweenPoses(float fraction) {
  for (const Motion& motion : Motions()) {
    if (!motion.object) continue;
    const bool turned = motion.fromRotation != motion.toRotation;
    Show(*motion.object, Lerp(motion.fromPosition, motion.toPosition, fraction),
         turned ? Lerp(motion.fromRotation, motion.toRotation, fraction) : motion.toRotation);
  }
}

}  // namespace skyhook
