#pragma once

#include "lander2d/flight/flown_lander.h"

namespace skyhook {

/// Flies a lander by three buttons, and drives the flame and the camera. No setting changes how it flies.
class Lander2DOriginalCheeseController : public Component {
 public:
  struct Inputs {
    std::function<bool()> GetLeft;
    std::function<bool()> GetRight;
    std::function<bool()> GetEngine;
  };

  static Lander2DOriginalCheeseController& Attach(SceneObject& object, FlownLander lander, Inputs inputs);

 private:
  void OnPhysicsStep() override;

  void OperateLander(Rigidbody2D& body);
  float WantedSpin() const;

  FlownLander lander_;
  Inputs inputs_;
  float currentPower_ = 0;
};

}  // namespace skyhook
