#pragma once

#include <string_view>

#include "engine/physics/rigidbody.h"
#include "rescue/state/flight_state.h"

namespace skyhook {

class EngineFlame;

/// What the ways of flying a ship have in common. Every ship model carries three engines, "EngineL", "EngineC" and
/// "EngineR"; a controller uses some and puts the others away.
class ShipController : public Component {
 protected:
  /// One of the model's engines.
  struct Engine {
    Ref<SceneObject> object;
    Ref<EngineFlame> flame;

    void ShowPower(float power) const;
  };

  /// Of the smoke that leaves an upright engine at full power.
  static constexpr Vec3 kExhaustVelocity{0, -8, 0};

  /// The engine's object is empty when the model has none of that name.
  Engine UseEngine(std::string_view name) const;
  void PutAwayEngine(std::string_view name) const;

  /// Eases the sound of the engines towards `power`. For every physics step.
  void Rumble(float power);

  Rigidbody& Body() const { return RequireComponent<Rigidbody>(); }

 private:
  /// In weak gravity a ship that stands on one foot tips so slowly that it would fall asleep there.
  void OnLateFrame() override { Body().WakeUp(); }

  float engineNoiseLevel_ = 0;
};

/// A ship that flies on its centre engine, by the throttle.
class CenterEngineController : public ShipController {
 protected:
  void UseCenterEngine();

  /// Shows the throttle in flame and smoke, and ends a landing at any input. For every frame of play.
  void Burn() const;

  Engine engine_;

 private:
  Ref<SceneObject> exhaust_;
};

}  // namespace skyhook
