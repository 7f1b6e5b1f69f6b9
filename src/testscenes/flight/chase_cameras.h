#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Trails its target and looks at it. It swoops in from the origin at first.
class ZarchCam3 : public Component {
 public:
  static constexpr float Snappiness = 3;  ///< a rate per second

  static void Describe(Fields<ZarchCam3>& fields);

  Ref<SceneObject> Target;
  Vec3 offset{0, 20, -10};
  Vec3 AccumulatedPosition = kZero;

 private:
  void OnPhysicsStep() override;
};

/// Keeps the lenses of the cameras on and below its object alike.
class CameraRigDriver : public Component {
 public:
  static void Describe(Fields<CameraRigDriver>& fields);

  bool DriveFieldOfView = true;
  float FieldOfView = 60;
  bool DriveNearClip = true;
  float NearClipPlane = 0.3f;

 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<Ref<Camera>> cams_;
};

}  // namespace skyhook
