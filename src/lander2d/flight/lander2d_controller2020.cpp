/*
 * Flies the selected lander from an analog steering value and power level. Each physics step reads
 * the inputs, turns the body, works out the throttle and applies it as a force, in multiples of
 * the lander's weight. The latch is a shared cell that the stop signal and the death of a lander
 * also clear. Thrust leaves target values for the sound, which UpdateAudio approaches gradually.
 */
#include "lander2d/flight/lander2d_controller2020.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "lander2d/settings/lander2d_control_types.h"
#include "lander2d/utilities/lander2d_camera.h"
#include "lander2d/utilities/lander2d_shared_candle.h"

namespace skyhook {
namespace {

constexpr float kNominalOpenLoopTorque = 25;
constexpr float kMaximumDirectTiltAngle = 70;
constexpr float kDirectSteerRate = 90;  // degrees a second

/// The tilt dynamics are tuned for a lander of this mass.
constexpr float kNominalMass = 10;

// The latch lets go when the power is held this low, below this speed, for this long.
constexpr float kShutoffPower = -0.95f;
constexpr float kEngineShutoffSpeed = 1;
constexpr float kEngineUnlatchSecondsRequired = 0.3f;

/// The correlator divides the thrust by the lander's uprightness, but by no less than this.
constexpr float kThrustAugmentationLimit = 0.5f;

constexpr float kAudioSnappiness = 8;  // a second

Cubby& Latch() { return CBM::Lander2D::EngineLatched(); }

void Ease(Cubby& cell, float target) {
  // Closes a share of the gap each time: with a frame of 0.02 seconds that is 8 * 0.02, or 16
  // percent.
  cell.SetfValue(Lerp(cell.fValue(), target, kAudioSnappiness * Clock::DeltaTime()));
}

}  // namespace

Lander2DController2020& Lander2DController2020::Attach(SceneObject& object, FlownLander lander, Inputs inputs,
                                                       Asset<Lander2DControlMargin> controlMargin) {
  auto& controller = object.AddComponent<Lander2DController2020>();
  controller.lander_ = std::move(lander);
  controller.inputs_ = std::move(inputs);
  controller.controlMargin_ = std::move(controlMargin);
  // The latch lives outside this controller, so one left on from before would fire the engine at
  // once.
  Latch().SetbValue(false);
  return controller;
}

void Lander2DController2020::OnEnable() {
  Listen(CBM::Lander2D::SignalEngineStop(), [] { Latch().SetbValue(false); });
}

void Lander2DController2020::OnPhysicsStep() {
  Rigidbody2D* body = lander_.GetRB2D();
  if (!body) return;
  // Set in each step because the player may have switched to another body. It puts the centre at
  // the body's own origin, whatever its colliders are.
  body->SetCenterOfMass(Vec2(0));

  const float leftright = 0 - inputs_.GetLeftRight();  // a bare minus would make the read-out say "-0"
  const float power = inputs_.GetPowerLevel();
  CBM::Debug1().SetValue(Format("\n\n\nx:{0}\ny:{1}\nlatch:{2}", leftright, power, Latch().bValue()));

  Tilt(*body, leftright);
  Thrust(*body, Throttle(*body, power));
  Lander2DCamera::UpdatePosition(Vec3(body->Position(), 0));
}

void Lander2DController2020::Tilt(Rigidbody2D& body, float leftright) const {
  switch (CurrentFeedbackType()) {
    case Lander2DFeedbackType::DIRECT:
      // Direct tilt sets the angle without torque, but limits its rate: in a step of 0.02 seconds
      // it turns at most 1.8 degrees, so full tilt from upright takes about 0.8 seconds.
      return body.MoveRotation(
          MoveTowards(body.Rotation(), leftright * kMaximumDirectTiltAngle, kDirectSteerRate * Clock::DeltaTime()));
    case Lander2DFeedbackType::CLOSEDLOOP: return body.AddTorque(ClosedLoopTorque(body, leftright));
    default: return body.AddTorque(leftright * kNominalOpenLoopTorque);
  }
}

float Lander2DController2020::ClosedLoopTorque(const Rigidbody2D& body, float leftright) const {
  const Lander2DTiltDynamics& dynamics = *Lander2DTiltDynamics::CurrentTiltDynamics();
  const bool steering = CBM::Lander2D::EnableAutoUprighting().bValue() || inputs_.GetLeftRightCommanded();
  // With auto-uprighting, a released stick means a target of 0 degrees. Without it the error is 0,
  // so the lander keeps its tilt and only the term for angular velocity still acts.
  const float error = steering ? DeltaAngle(body.Rotation(), dynamics.MaximumClosedTiltAngle * leftright) : 0;
  // The clamp bounds the torque from a large error. The angular velocity term is added as it is,
  // so it damps the turn only if its factor is negative.
  const float delta = Clamp(error, -dynamics.MaximumClosedDeltaAngle, dynamics.MaximumClosedDeltaAngle);
  const float torque = delta * dynamics.PDControllerPTerm + body.AngularVelocity() * dynamics.PDControllerDTerm;
  // A lander of mass 20 gets twice the torque of one of mass 10, so the tuning carries over.
  return torque * lander_.GetTotalMass() / kNominalMass;
}

float Lander2DController2020::Throttle(const Rigidbody2D& body, float power) {
  const bool latching = CBM::Lander2D::EnableThrottleLatching().bValue();
  if (!latching) Latch().SetbValueIfDifferent(false);
  // Without a finger the engine is either off or, when latched, at a thrust of 1, which equals the
  // weight.
  if (!inputs_.GetPowerFinger()) return Latch().bValue() ? 1 : 0;

  if (latching) Latch().SetbValueIfDifferent(true);
  // This has to follow the line that sets the latch. A finger that is still down latches again in
  // each step, and this call undoes it, so the engine stays off once the finger lifts.
  WatchForShutoff(body, power);
  // A centred finger gives 1. A power of -0.25 gives 0.75, and 0.5 with a margin of 2 gives 2.
  return power >= 0 ? Lerp(1, 1 + PowerMargin(), power) : Lerp(1, 0, -power);
}

void Lander2DController2020::WatchForShutoff(const Rigidbody2D& body, float power) {
  if (Length(body.Velocity()) >= kEngineShutoffSpeed) return;
  zeroPowerTimer_ = power < kShutoffPower ? zeroPowerTimer_ + Clock::DeltaTime() : 0;
  if (zeroPowerTimer_ >= kEngineUnlatchSecondsRequired) Latch().SetbValue(false);
}

void Lander2DController2020::Thrust(Rigidbody2D& body, float thrust) {
  const Vec2 up = body.Object().Up();
  if (CBM::Lander2D::EnableThrottleCorrelator().bValue()) {
    // Tilting wastes part of the thrust sideways, and the division makes up for it: at an
    // uprightness of 0.8 a thrust of 1 becomes 1.25, whose upward part is 1 again. Below 0.5,
    // which is 60 degrees of tilt, the boost stays at double, and the power margin caps the
    // result.
    thrust = std::min(thrust / std::max(kThrustAugmentationLimit, up.y), PowerMargin());
  }
  body.AddForce(up * thrust * lander_.Weight());

  const float level = thrust / PowerMargin();
  Lander2DSharedCandle::BurnUnder(body.Object(), level);
  engineAudioVolume_ = level;
  // An idle engine gets pitch 1, and a thrust equal to the margin gets pitch 2.
  engineAudioPitch_ = level + 1;
}

void Lander2DController2020::UpdateAudio() const {
  // The effects volume scales only the loudness; the pitch follows the thrust alone.
  Ease(CBM::Lander2D::Audio::EngineVolume(), engineAudioVolume_ * CBM::Lander2D::VolumeSFX().fValue());
  Ease(CBM::Lander2D::Audio::EnginePitch(), engineAudioPitch_);
}

}  // namespace skyhook
