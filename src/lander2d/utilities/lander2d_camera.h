#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// The camera that follows the lander. It lives in a scene of its own, which is loaded when it is first needed.
class Lander2DCamera : public Component {
 public:
  static void Describe(Fields<Lander2DCamera>& fields);

  /// Eases the camera towards its offset from `position`. Call it in every physics step.
  static void UpdatePosition(Vec3 position);

  /// A camera that is created later starts with an offset of its own.
  static void SetOffset(Vec3 offset);

  /// Takes the place of the camera's own on a tall screen, which would show too little to either side.
  float portraitFieldOfView = 60;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void MyUpdate(Vec3 position);

  Vec3 offset_{0, 1, -10};
  float landscapeFieldOfView_ = 0;
};

/// Holds the follow camera at an offset for as long as its scene is open, also one that has yet to be loaded.
class Lander2DCameraOffset : public Component {
 public:
  static void Describe(Fields<Lander2DCameraOffset>& fields) { fields.Add("offset", &Lander2DCameraOffset::offset); }

  Vec3 offset = kZero;

 private:
  void OnFrame() override { Lander2DCamera::SetOffset(offset); }
};

}  // namespace skyhook
