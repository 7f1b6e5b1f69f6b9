#pragma once

#include <functional>
#include <vector>

#include "lander2d/level/lander2d_interfaces.h"

namespace skyhook {

/// How much the collider on its object counts when it touches a base. One without this counts 1.
class Lander2DColliderWeight : public Component {
 public:
  static void Describe(Fields<Lander2DColliderWeight>& fields) {
    fields.Add("Weight", &Lander2DColliderWeight::Weight);
  }

  int GetWeight() const { return Weight; }

  int Weight = 0;
};

/// A pad that is captured for good once enough of a lander has rested on it for long enough, without a break.
class Lander2DSimpleBase : public Component, public ILander2DRadarBlip {
 public:
  using CaptureCallback = std::function<void(SceneObject&)>;

  static Lander2DSimpleBase& Attach(SceneObject& object, int requiredContactWeight, float requiredCaptureTime,
                                    CaptureCallback onCapture, ILander2DCaptureProgressIndicator* progressIndicator);
  static void Describe(Fields<Lander2DSimpleBase>& fields);

  bool Captured() const { return captured_; }
  void CaptureThyself();

  bool GetVisible() const override { return !captured_; }
  Asset<Texture> GetTexture() const override;
  Color GetColor() const override { return kYellow; }
  Vec3 GetPosition() const override { return Object().Position(); }

  void OnContactStay2D(const Contact2D& contact) override;

  int RequiredContactWeight = 0;
  float RequiredCaptureTime = 0;
  std::vector<Ref<SceneObject>> ToEnableOnCapture;
  std::vector<Ref<SceneObject>> ToDisableOnCapture;
  Ref<ILander2DCaptureProgressIndicator> progressIndicator;
  CaptureCallback OnCapture;

 private:
  void OnPhysicsStep() override;

  float Progress() const;

  bool captured_ = false;
  int captureCounter_ = 0;  ///< the weight that touched in the last step
  float captureTimer_ = 0;
};

}  // namespace skyhook
