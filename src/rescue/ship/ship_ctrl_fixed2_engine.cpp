#include "rescue/ship/ship_ctrl_fixed2_engine.h"

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "framework/settings/settings.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/ship/smoke_puff.h"

namespace skyhook {
namespace {

using Controls = SkyhookUIButtons;

/// For the brake, an engine whose command is below this is off.
constexpr float kIdleCommand = 0.1f;

/// A unit of fuel lasts one engine one second. An empty tank cuts both.
void BurnFuel() {
  Cubby& tank = CBM::Combat::PlayerFuelAmount();
  const float left = tank.fValue() - (Controls::CommandL + Controls::CommandR) * Clock::DeltaTime();
  tank.SetfValue(std::max(left, 0.0f));
  if (left < 0) Controls::CommandL = Controls::CommandR = 0;
}

}  // namespace

void ShipCtrlFixed2Engine::OnStart() {
  FallBackOnFirstShipdef("Fixed2Engine");
  Controls::KeepOnScreen(Object(), SkyhookControlType::DUAL_BUTTONS);
  left_ = UseEngine("EngineL");
  right_ = UseEngine("EngineR");
  PutAwayEngine("EngineC");
}

void ShipCtrlFixed2Engine::OnPhysicsStep() {
  if (STATE::IsCombatMode && CBM::Combat::PlayerFuelEnabled().bValue()) BurnFuel();
  if (Controls::AnyInputThisFrame) STATE::YouAreLanded = false;
  if (!left_.object || !right_.object) return;

  Fire(left_, Controls::CommandL, Controls::CommandR, smokePuffYetL_);
  Fire(right_, Controls::CommandR, Controls::CommandL, smokePuffYetR_);
  Rumble((Controls::CommandL + Controls::CommandR) / 2);
}

void ShipCtrlFixed2Engine::Fire(const Engine& engine, float command, float otherCommand, float& puffDue) const {
  const Quat cant = Euler(0, 0, EulerAngles(engine.object->LocalRotation()).z);
  const Vec3 thrust = cant * Object().Up() * (shipdef->MaxEnginePower * STATE::GravitationalPower() * command);
  Body().AddForceAtPosition(thrust, engine.object->Position());

  // With the brake, a lone engine turns the ship without pushing it.
  if (otherCommand < kIdleCommand && SETTINGS::PogoBrakeEnabled()) Body().AddForce(-thrust);

  engine.ShowPower(command);
  puffDue += command;
  if (puffDue >= 1) {
    puffDue -= 1;
    SmokePuff::Create(engine.object->Position(), cant * (Object().Rotation() * kExhaustVelocity + Body().Velocity()));
  }
}

}  // namespace skyhook
