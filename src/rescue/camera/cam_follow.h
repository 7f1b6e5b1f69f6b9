#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// How a camera rig stands to the ship.
class CamControllerGeneric : public Component {
 public:
  /// The share of the way to its place that the rig covers in each physics step; it is never less than 0.1.
  float snappiness = 0;
  Vec3 offset = kZero;

  /// Keeps the rig at `offset`, whatever the ship and the player do.
  bool disableTempOffset = false;

  /// While the camera is anchored.
  Quat Rotation = kNoRotation;

  /// Rises while the ship rests and falls while it flies, between 0 and 5 seconds.
  float timeYouveBeenLanded = 0;
};

/// Trails the ship: it draws back at speed, closes in after a landing, and shakes after an impact. Without the camera
/// anchor it rolls with the ship.
class CamFollow : public CamControllerGeneric {
 public:
  /// Shakes by up to `amount` units at first, dying down over `timer` seconds.
  static void ShakeThisCamera(float timer, float amount);

  static inline float ShakeTimerOriginal = 0;
  static inline float ShakeTimer = 0;
  static inline float ShakeAmount = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  Vec3 OffsetFrom(const SceneObject& ship, bool anchored) const;
  void Follow(const SceneObject& ship);
  void Shake();

  float rollAngle_ = 0;
  Vec2 shakeSigns_{1, 1};
};

/// A dial on the camera rig that shows how far the rig has rolled.
class AttitudeIndicator : public Component {
 private:
  void OnGui() override;
};

}  // namespace skyhook
