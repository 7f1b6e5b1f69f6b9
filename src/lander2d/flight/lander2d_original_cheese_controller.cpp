/*
 * Turns on-off buttons into smooth spin and thrust. Each physics step eases the body's spin
 * towards the wanted one, eases the power up or down, pushes along the body's own up direction and
 * then moves the camera to it. The eased power also goes to the flame.
 */
#include "lander2d/flight/lander2d_original_cheese_controller.h"

#include "engine/base/clock.h"
#include "lander2d/utilities/lander2d_camera.h"
#include "lander2d/utilities/lander2d_shared_candle.h"

namespace skyhook {
namespace {

constexpr float kRateOfRotation = 180;  // degrees a second
constexpr float kTurnSnappiness = 5;    // a second
constexpr float kPowerSnappiness = 10;  // a second
constexpr float kPowerMargin = 2;       // lander's weights at full power

}  // namespace

Lander2DOriginalCheeseController& Lander2DOriginalCheeseController::Attach(SceneObject& object, FlownLander lander,
                                                                           Inputs inputs) {
  auto& controller = object.AddComponent<Lander2DOriginalCheeseController>();
  controller.lander_ = std::move(lander);
  controller.inputs_ = std::move(inputs);
  return controller;
}

void Lander2DOriginalCheeseController::OnPhysicsStep() {
  Rigidbody2D* body = lander_.GetRB2D();
  if (!body) return;
  OperateLander(*body);
  Lander2DCamera::UpdatePosition(Vec3(body->Position(), 0));
}

void Lander2DOriginalCheeseController::OperateLander(Rigidbody2D& body) {
  // With a step of 0.02 s this closes a tenth of the difference: from rest towards 180, the spin
  // becomes 18, then 34.2.
  body.SetAngularVelocity(Lerp(body.AngularVelocity(), WantedSpin(), kTurnSnappiness * Clock::DeltaTime()));
  currentPower_ = Lerp(currentPower_, inputs_.GetEngine() ? 1 : 0, kPowerSnappiness * Clock::DeltaTime());
  // An upright lander hovers at a power of 0.5, since 2 * 0.5 gives one weight.
  body.AddForce(Vec2(body.Object().Up()) * kPowerMargin * currentPower_ * lander_.Weight());
  Lander2DSharedCandle::BurnUnder(body.Object(), currentPower_);
}

float Lander2DOriginalCheeseController::WantedSpin() const {
  // Right wins when both buttons are held.
  if (inputs_.GetRight()) return -kRateOfRotation;
  return inputs_.GetLeft() ? kRateOfRotation : 0;
}

}  // namespace skyhook
