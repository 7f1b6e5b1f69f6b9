#pragma once

#include <functional>
#include <string>
#include <vector>

#include "criticalmass/tour/cm_camera_controller.h"
#include "criticalmass/tour/cm_level_explainer_000.h"

namespace skyhook {

/// The tour before play: it borrows the camera and glides from one destination to the next, naming each. The
/// destinations are disabled meanwhile. The player may cut it short.
class CMLevelExplainerBasic : public CMLevelExplainer000 {
 public:
  /// The seconds spent on each destination.
  static constexpr float TraverseTime = 1.5f;

  /// It starts with the next frame, and removes itself when it is over.
  static CMLevelExplainerBasic& Create(CMCameraController& camera, std::function<void()> onFinished);

  /// Without a component the view holds still; without a prompt the last one stays.
  void AddDestination(Ref<Component> component, std::string prompt = "");

 private:
  struct Destination {
    Ref<Component> component;
    std::string prompt;
  };

  void OnStart() override { Run(Tour()); }
  void OnFrame() override;
  void OnGui() override;

  Routine Tour();
  Routine GlideTo(Ref<Component> destination);
  void LerpTo(Vec3 point, float fraction) const;
  Vec3 OverviewPoint() const;
  void EnaDisAll(bool enabled) const;

  Ref<CMCameraController> camera_;
  Ref<SceneObject> originalTarget_;
  Ref<SceneObject> dummyTarget_;
  std::vector<Destination> destinations_;
  std::function<void()> onFinished_;
  std::string currentPrompt_;
  Vec3 lastPosition_ = kZero;  ///< where the current glide began
  bool abandoned_ = false;
};

}  // namespace skyhook
