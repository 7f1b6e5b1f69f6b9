#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "framework/settings/choices.h"

namespace skyhook {

/// A landing pad. Once the ship has rested on it for a second with its conditions met, it carries out its preset, tells
/// the `LandedUpon000` components of its object, and removes itself.
class LandedUponSensor : public Component {
 public:
  static constexpr float RequisiteDwellTime = 1;  ///< seconds
  static constexpr float AfterTriggerWait = 1;    ///< seconds

  /// Emitted `AfterTriggerWait` after a landing on a `MISSION_COMPLETE` pad.
  static inline Signal<> MissionCompleted;

  static void Describe(Fields<LandedUponSensor>& fields);

  /// For every step in which the gear of `lander` touches the pad.
  void NotifyLandedUpon(SceneObject& lander);

  LandedUponPreset preset = LandedUponPreset::NO_PRESET;

  // The conditions. What no longer exists counts as off.
  std::vector<Ref<SceneObject>> MustBeOFF;
  std::vector<Ref<SceneObject>> MustBeON;

  /// Hints that show while the ship rests on the pad in vain, and for two seconds after.
  std::vector<Ref<SceneObject>> ActivateIfConditionsUnmet;

 private:
  void OnPhysicsStep() override;

  void ReflectUpwards(SceneObject& lander);
  bool ConditionsMet() const;
  void ShowHints();
  void CarryOutPreset();

  bool triggered_ = false;
  bool touchedThisStep_ = false;
  float restedSeconds_ = 0;
  float hintSecondsLeft_ = 0;
};

/// The base of what a pad does besides its preset.
class LandedUpon000 : public Component {
 public:
  virtual void LandedUpon(SceneObject& /*lander*/) {}
};

/// Switches one group of objects on and another off at the first landing on its pad.
class LandedUponEnableDisable : public LandedUpon000 {
 public:
  static void Describe(Fields<LandedUponEnableDisable>& fields);

  void LandedUpon(SceneObject& lander) override;

  std::vector<Ref<SceneObject>> EnableThese;
  std::vector<Ref<SceneObject>> DisableThese;

  /// Whether the groups are switched the other way round at the start.
  bool SetInactiveOnCreation = false;

 private:
  void OnPlaced() override { SetInactiveOnCreation = true; }
  void OnStart() override;

  void Switch(bool landed);
};

}  // namespace skyhook
