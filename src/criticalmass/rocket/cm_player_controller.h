#pragma once

#include "engine/scene/component.h"

namespace skyhook {

class CMInputFan;
class ParticleEmitter;
class Rigidbody;

/// The rocket of Critical Mass. Its body never turns: fan, stick and keys push it directly, and only the model leans.
///
/// Disabled, it hangs still. Once it is enabled again, the first command releases it and starts the mission clock.
class CMPlayerController : public Component {
 public:
  /// A key pushes this much harder than the fan's full upward thrust, sideways too.
  static constexpr float ExtraThrustForKeyboard = 1.2f;

  /// The sideways thrust of the fan and the stick, as a share of the upward.
  static constexpr float EngineThrustPowerXvsY = 0.5f;

  // The share of the way to the command that is covered in a step.
  static constexpr float EngineAudioVisualLevelSnappiness = 0.1f;
  static constexpr float ShipAngleSnappiness = 0.1f;

  /// The lean that a key commands, in degrees.
  static constexpr float MaxShipTipAngle = 45;

  /// It also sets the gravity of the current world.
  static CMPlayerController& Create(Vec3 position);

  /// Blows the rocket up, once. Its body stays, without a collider.
  void YouAreDead();

  Ref<SceneObject> goPivot;
  Ref<SceneObject> goVisible;
  Ref<CMInputFan> cmif;
  Ref<ParticleEmitter> psEngine;
  Ref<Rigidbody> rb;
  Vec2 InputFanThrustXY{};
  bool exploded = false;

 private:
  /// What the player asks for in one step.
  struct Command {
    bool anyInput = false;
    Vec3 force = kZero;
    float engineLevel = 0;
    float tipAngle = 0;  ///< positive to the left
  };

  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnDisable() override;

  void BuildModel();
  void BuildBody();
  void ReplaceFan();

  void UpdateControllerInput(Command& command) const;
  void UpdateKeyboardInput(Command& command) const;
  void UpdateFanInput(Command& command) const;
  void UpdateEngine(float commandedLevel);
  void UpdateTipAngle(float commandedAngle);

  float engineLevel_ = 0;
  float tipAngle_ = 0;
};

}  // namespace skyhook
