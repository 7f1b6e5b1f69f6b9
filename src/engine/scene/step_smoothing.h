#pragma once

#include "engine/scene/scene_object.h"

namespace skyhook {

/// Turns 50 physics steps a second into smooth motion at 60 frames. Whatever the last step moved stands, for the rest
/// of the frame, between its poses before and after that step, so that frame code and the picture agree. Its true
/// pose is put back before the next step. Neither change is announced by `OnMoved`.
class StepSmoothing {
 public:
  // For the engine's frame.
  static void RestoreTruePoses();
  static void BeginStep();
  static void ShowBetweenPoses(float fraction);

  // For `SceneObject`, before it changes. What is set outside a step is a jump and is not smoothed.
  static void NotePosition(SceneObject& object, Vec3 position);
  static void NoteRotation(SceneObject& object, Quat rotation);

  /// For an object that is new or has a new parent: it has no earlier pose to come from.
  static void StartAfresh(SceneObject& object);

 private:
  struct Motion;
  static std::vector<Motion>& Motions();
  static Motion* MotionOf(SceneObject& object);
  static void Show(SceneObject& object, Vec3 position, Quat rotation);
};

}  // namespace skyhook
