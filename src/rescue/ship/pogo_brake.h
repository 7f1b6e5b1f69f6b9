#pragma once

#include "engine/physics/rigidbody.h"

namespace skyhook {

/// The optional brake: it stops the ship's spin as soon as the player stops steering.
class PogoBrake : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Rigidbody> body_;
  float originalAngularDrag_ = 0;
  float holdSecondsLeft_ = 0;
  bool wasSteering_ = false;
};

}  // namespace skyhook
