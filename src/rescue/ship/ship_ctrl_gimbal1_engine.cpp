/*
 * Swivels the engine by the slider in each unpaused frame, and pushes the ship along the engine's
 * up direction in the physics step. The rotation set in OnFrame thus steers the force applied in
 * OnPhysicsStep.
 */
#include "rescue/ship/ship_ctrl_gimbal1_engine.h"

#include "engine/base/clock.h"
#include "framework/settings/settings.h"
#include "rescue/controls/skyhook_ui_buttons.h"

namespace skyhook {

using Controls = SkyhookUIButtons;

void ShipCtrlGimbal1Engine::OnStart() {
  FallBackOnFirstShipdef("Gimbal1Engine");
  Controls::KeepOnScreen(Object(), SkyhookControlType::BOTTOM_SLIDER);
  UseCenterEngine();
}

void ShipCtrlGimbal1Engine::OnFrame() {
  if (Clock::IsPaused()) return;
  // Without input the nozzle drifts back: from 90 degrees at 20 a second, that takes 4.5 s.
  gimbalAngle_ = Controls::AnyInputThisFrame
                     ? shipdef->FullAngleDeflection * Controls::NormalizedSliderXPosition
                     : MoveTowards(gimbalAngle_, 0, shipdef->TendencyToRecenterNozzle * Clock::DeltaTime());
  Burn();
  engine_.object->SetLocalRotation(Euler(0, 0, gimbalAngle_));
}

void ShipCtrlGimbal1Engine::OnPhysicsStep() {
  const float power = Controls::NormalizedSliderPower;
  Rumble(power);
  if (!Controls::AnyInputThisFrame) return;

  const Vec3 thrust = engine_.object->Up() * (shipdef->MaxEnginePower * STATE::GravitationalPower() * power);
  Body().AddForceAtPosition(thrust, engine_.object->Position());

  // The brake cancels the push and leaves the turn, so steering hard spins the ship on the spot.
  if (SETTINGS::PogoBrakeEnabled()) {
    // A force on the body as a whole adds no turn. The share cancelled is 0 at the slider's
    // centre, about 0.71 halfway and 1 at either end.
    Body().AddForce(-thrust * std::abs(std::sin(Controls::NormalizedSliderXPosition * kPi / 2)));
  }
}

}  // namespace skyhook
