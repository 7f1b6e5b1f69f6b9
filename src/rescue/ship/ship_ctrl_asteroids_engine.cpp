/*
 * Flies a ship whose turning and thrust are separate inputs. Flame and smoke follow the throttle
 * each unpaused frame, while sound, rotation and force are applied in the physics step.
 */
#include "rescue/ship/ship_ctrl_asteroids_engine.h"

#include "engine/base/clock.h"
#include "rescue/controls/skyhook_ui_buttons.h"

namespace skyhook {

using Controls = SkyhookUIButtons;

void ShipCtrlAsteroidsEngine::OnStart() {
  FallBackOnFirstShipdef("AsteroidsEngine");
  Controls::KeepOnScreen(Object(), SkyhookControlType::ASTEROIDS);
  UseCenterEngine();
}

void ShipCtrlAsteroidsEngine::OnFrame() {
  if (!Clock::IsPaused()) Burn();
}

void ShipCtrlAsteroidsEngine::OnPhysicsStep() {
  const float power = Controls::NormalizedSliderPower;
  Rumble(power);
  if (Controls::AnyTurningThisFrame) Turn();
  if (Controls::AnyInputThisFrame) {
    Body().AddForce(Object().Up() * (shipdef->MaxEnginePower * STATE::GravitationalPower() * power));
  }
}

void ShipCtrlAsteroidsEngine::Turn() const {
  const int direction = (Controls::CommandL != 0) - (Controls::CommandR != 0);
  // Left alone adds 3.6 degrees in a step of 0.02 s; left and right together cancel out.
  const float roll = Object().EulerAngles().z + direction * AsteroidsControlsRotationRate * Clock::DeltaTime();
  // Otherwise spin left from a collision would add to the fixed rate.
  Body().SetAngularVelocity(kZero);
  Body().MoveRotation(Euler(0, 0, roll));
}

}  // namespace skyhook
