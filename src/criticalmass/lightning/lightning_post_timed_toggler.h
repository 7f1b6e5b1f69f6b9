#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyhook {

class LightningPostGenerator;

/// Switches its object's bolt on and off, together with the colliders that the object and its children have at the
/// start. It begins by waiting `TimeOff` and leaves them alone until then, so place them switched off.
class LightningPostTimedToggler : public Component {
 public:
  static void Describe(Fields<LightningPostTimedToggler>& fields);

  bool IsOn() const { return onoffState_; }

  // Seconds. Each is changed a little at random, so that neighbouring bolts drift out of step.
  float TimeOn = 0.5f;
  float TimeOff = 2;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void SetEverythingToState();

  Ref<LightningPostGenerator> lpg_;
  std::vector<Ref<Collider>> colliders_;
  bool onoffState_ = false;
  float age_ = 0;
};

}  // namespace skyhook
