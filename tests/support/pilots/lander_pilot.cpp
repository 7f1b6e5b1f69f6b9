/*
 * Flies from base to base by choosing a wanted velocity in each frame and turning it into finger
 * positions. The velocity error becomes a push, the push becomes a tilt and a thrust, and these go
 * to pads or buttons, depending on the control type. Each capture climbs, crosses, sinks and then
 * rests with the engine cut until the base reports it.
 */
#include "support/pilots/lander_pilot.h"

#include "engine/physics2d/physics2d.h"
#include "engine/scene/scenes.h"
#include "framework/gui/mr.h"
#include "lander2d/settings/lander2d_control_types.h"
#include "lander2d/settings/lander2d_settings_tables.h"

namespace skyhook {
namespace {

constexpr int kSteeringFinger = 0;
constexpr int kEngineFinger = 1;

constexpr float kStandingHeight = 1.15f;  // of a lander's origin over a pad's
constexpr float kClearance = 2.5f;
constexpr float kCruisingSpeed = 4;
constexpr float kSteepestTilt = 25;

bool IsAnalog() { return CurrentControlType() == Lander2DControlType::ANALOG; }

// Undoes the squaring of a pad: to read 0.25, the finger has to deflect by 0.5. Values beyond 1
// are cut to full deflection.
float SignedRoot(float value) { return std::copysign(std::sqrt(std::min(std::abs(value), 1.0f)), value); }

}  // namespace

void LanderPilot::Capture(const Lander2DSimpleBase& base) {
  const Vec2 seat = Vec2(base.GetPosition()) + Vec2(0, kStandingHeight);
  // Fixed at the start of the hop, above both the lander and the seat.
  const float cruisingHeight = std::max(lander_->Position().y, seat.y) + kClearance;
  game_.RunUntil(
      [&] {
        const Vec2 away = seat - lander_->Position();
        const float climb = cruisingHeight - lander_->Position().y;
        const float across = Clamp(0.7f * away.x, -kCruisingSpeed, kCruisingSpeed);
        if (std::abs(away.x) > 0.7f) {
          // Does not move sideways until the climb left is under 1.25, so that it clears its
          // surroundings first.
          Steer({climb < kClearance / 2 ? across : 0, Clamp(1.5f * climb, -3, 3)});
        } else if (away.y < -0.08f) {
          // Sinks more slowly as the seat nears: at 1 above it the wanted speed is -1.6, at 0.1 it
          // is -0.7, and it never exceeds 2.5 downwards.
          Steer({across, std::max(away.y - 0.6f, -2.5f)});
        } else {
          CutEngine();
        }
        return base.Captured();
      },
      "the capture");
  hands_.Lift(kEngineFinger);
  game_.RunFrames(2);
}

void LanderPilot::CaptureAll() {
  for (const Lander2DSimpleBase* base : FindComponents<Lander2DSimpleBase>()) Capture(*base);
}

void LanderPilot::Steer(Vec2 wantedVelocity) {
  const Vec2 velocity = lander_->Velocity();
  // The push is an acceleration: the velocity error times a gain for each axis, plus what makes up
  // for drag.
  const Vec2 push = (wantedVelocity - velocity) * Vec2(1.2f, 3) + velocity * lander_->Drag();
  const float gravity = -Physics2D::Gravity().y;
  // A positive angle leans left. A push to the right of a quarter of gravity gives about -14
  // degrees.
  const float angle = Clamp(Degrees(std::atan2(-push.x, gravity)), -kSteepestTilt, kSteepestTilt);
  if (IsAnalog()) {
    WorkPads(angle, 1 + push.y / gravity);
  } else {
    WorkButtons(angle, velocity.y < wantedVelocity.y);
  }
}

void LanderPilot::WorkPads(float wantedAngle, float thrust) {
  float tilt = 0;
  switch (CurrentFeedbackType()) {
    case Lander2DFeedbackType::DIRECT: tilt = wantedAngle / 70; break;
    case Lander2DFeedbackType::CLOSEDLOOP:
      tilt = wantedAngle / Lander2DTiltDynamics::CurrentTiltDynamics()->MaximumClosedTiltAngle;
      break;
    default: tilt = 0.08f * (wantedAngle - lander_->Rotation()) - 0.012f * lander_->AngularVelocity();
  }
  const float margin = Lander2DControlMargin::CurrentControlMargin()->ControlMargin;
  Deflect(kSteeringFinger, {-tilt, 0});
  // Thrust is in units of gravity, so 1 hovers and leaves the pad at its centre. With a margin of
  // 0.5, a thrust of 1.25 reads 0.5, and one of 0.6 reads -0.4.
  Deflect(kEngineFinger, {0, thrust > 1 ? (thrust - 1) / margin : thrust - 1});
}

void LanderPilot::WorkButtons(float wantedAngle, bool engine) {
  const float spacing = MR::MINAXIS() / 6;
  const float y = Screen::Size().y - MR::MINAXIS() / 8;

  // A spin dies away by itself, over an angle of a fifth of its rate.
  const float miss = wantedAngle - lander_->Rotation() - lander_->AngularVelocity() / 5;
  // One finger slides between the two turning buttons, so they are never held together. Within 3
  // degrees it lifts: wanting 10 degrees from 0 at a rate of 40 leaves a miss of 2.
  hands_.HoldButton(kSteeringFinger, {miss > 0 ? spacing : 2 * spacing, y}, std::abs(miss) > 3);
  hands_.HoldButton(kEngineFinger, {Screen::Size().x - spacing, y}, engine);
}

void LanderPilot::CutEngine() {
  hands_.Lift(kSteeringFinger);
  if (IsAnalog()) {
    Deflect(kEngineFinger, {0, -1});
  } else {
    hands_.Lift(kEngineFinger);
  }
}

void LanderPilot::Deflect(int finger, Vec2 value) {
  const Vec2 home = Screen::Size() * Vec2(finger == kSteeringFinger ? 0.2f : 0.8f, 0.8f);
  const float radius = 0.07f * Screen::Size().y;
  // A new finger first lands on the centre, and deflects from the next call on. Screen y grows
  // downwards, hence the minus sign.
  hands_.Touch(finger,
               hands_.IsTouching(finger) ? home + radius * Vec2(SignedRoot(value.x), -SignedRoot(value.y)) : home);
}

}  // namespace skyhook
