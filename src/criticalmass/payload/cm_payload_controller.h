#pragma once

#include "engine/scene/component.h"

namespace skyhook {

class RadarBlip;

/// `FALLING` behaves as `CAPTURED` does.
enum class CMPayloadState { INVALID, NEWFIXED, CAPTURED, FALLING };

/// The ball to be carried to the goal. It waits without a body until the rocket comes near, and from then on it swings
/// around the rocket at that distance. It never lets go.
class CMPayloadController : public Component {
 public:
  static CMPayloadController& Create(Vec3 position);
  static void Describe(Fields<CMPayloadController>& fields) {
    fields.Add("PayloadHookupDistance", &CMPayloadController::PayloadHookupDistance);
  }

  void Explode();

  /// Whether the payload is on its way, so that the goal is what to point to.
  bool IlluminateGoal() const { return state == CMPayloadState::CAPTURED; }

  float PayloadHookupDistance = 3;
  CMPayloadState state = CMPayloadState::NEWFIXED;
  Ref<SceneObject> goVisible;
  Ref<RadarBlip> blip;

 private:
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;

  void HookUpIfNear(SceneObject& rocket);
};

}  // namespace skyhook
