#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Makes the main camera trail a target from in front and a little above. It never turns to face it.
class CMCameraController : public Component {
 public:
  /// The share of the remaining way that is covered in a step.
  static constexpr float Snappiness = 0.15f;

  /// The camera moves in from wherever it is.
  static CMCameraController& Create(SceneObject& target);

  Ref<SceneObject> target;
  Vec3 OffsetFromTarget{0, 2, -30};

 private:
  void OnPhysicsStep() override;
};

/// Marks where the tour first heads, to show the whole level. It gets two thirds of the way there.
class CMCameraPullback : public Component {};

/// A destination for the tour that is gone after a second.
class CMDummyScript : public Component {
 public:
  static CMDummyScript& Create();
};

}  // namespace skyhook
