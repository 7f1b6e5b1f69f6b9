#include "rescue/ship/ship_controller.h"

#include "engine/base/random.h"
#include "framework/sound/audio.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/ship/engine_flame.h"
#include "rescue/ship/smoke_puff.h"

namespace skyhook {
namespace {

/// The share of the way to a new level that the engine sound goes in each step.
constexpr float kRumbleEasing = 0.2f;

/// A puff comes when a draw from here to 1 is below the throttle, so even an idling engine smokes a little.
constexpr float kLowestPuffDraw = -0.4f;

}  // namespace

void ShipController::Engine::ShowPower(float power) const {
  if (flame) flame->power = power;
}

ShipController::Engine ShipController::UseEngine(std::string_view name) const {
  SceneObject* engine = STATE::FindChild(Object(), name);
  return {engine, engine ? engine->GetComponentInChildren<EngineFlame>() : nullptr};
}

void ShipController::PutAwayEngine(std::string_view name) const {
  if (SceneObject* engine = STATE::FindChild(Object(), name)) engine->SetActive(false);
}

void ShipController::Rumble(float power) {
  engineNoiseLevel_ = Lerp(engineNoiseLevel_, power, kRumbleEasing);
  AUDIO::SetEngineLevel(engineNoiseLevel_);
}

void CenterEngineController::UseCenterEngine() {
  engine_ = UseEngine("EngineC");
  exhaust_ = STATE::FindChild(*engine_.object, "Exhaust");
  PutAwayEngine("EngineL");
  PutAwayEngine("EngineR");
}

void CenterEngineController::Burn() const {
  const float power = SkyhookUIButtons::NormalizedSliderPower;
  engine_.ShowPower(power);
  if (!SkyhookUIButtons::AnyInputThisFrame) return;

  STATE::YouAreLanded = false;
  if (Random::Float(kLowestPuffDraw, 1) < power) {
    SmokePuff::Create(exhaust_->Position(), engine_.object->Rotation() * kExhaustVelocity * power + Body().Velocity());
  }
}

}  // namespace skyhook
