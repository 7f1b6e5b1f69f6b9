#pragma once

#include "cubby/bindings/user_intent.h"
#include "engine/graphics/camera.h"

namespace skyhook {

/// A component that wants to know when the collider on its object is tapped.
class ICubbyTouchable {
 public:
  virtual void Touched() = 0;

 protected:
  ~ICubbyTouchable() = default;
};

/// Passes each tap on to the 3D object under it. A scene has at most one.
class Cubby3DManager : public Component {
 public:
  static void Describe(Fields<Cubby3DManager>& fields) { fields.Add("cam", &Cubby3DManager::cam); }

  /// Makes one if there is none.
  static Cubby3DManager& Instance();

  Ref<Camera> cam;  ///< the main camera unless set

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// Reports the taps on its object's collider.
class Cubby3DSensor : public Component, public ICubbyTouchable, public IntentReport {
 public:
  void Touched() override { SendFrom(Object()); }

 private:
  /// Not yet when it is enabled: a manager placed further down in the scene's file comes first.
  void OnStart() override { Cubby3DManager::Instance(); }
};

}  // namespace skyhook
