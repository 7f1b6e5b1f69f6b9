/*
 * Turns repeated touches into one landing. NotifyLandedUpon marks the step as touched, and
 * OnPhysicsStep adds up the unbroken rest and times the hints. After enough rest the conditions
 * decide between showing hints and carrying out the preset, after which the sensor destroys
 * itself. A reflector skips all this and passes the touch to the sensors on its object and its
 * parents.
 */
#include "rescue/landing/landed_upon_sensor.h"

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/scene/object_lists.h"
#include "framework/timers/timers.h"

namespace skyhook {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

constexpr float kHintSeconds = 2;
constexpr int kFullMagazine = 10;

// A ref whose object is gone tests false. It therefore satisfies MustBeOFF, but keeps MustBeON
// from being met.
bool IsOn(const Ref<SceneObject>& object) { return object && object->IsActive(); }

}  // namespace

void LandedUponSensor::Describe(Fields<LandedUponSensor>& fields) {
  fields.Add("preset", &LandedUponSensor::preset);
  fields.Add("MustBeOFF", &LandedUponSensor::MustBeOFF);
  fields.Add("MustBeON", &LandedUponSensor::MustBeON);
  fields.Add("ActivateIfConditionsUnmet", &LandedUponSensor::ActivateIfConditionsUnmet);
}

void LandedUponSensor::OnPhysicsStep() {
  // Reads the mark and clears it at once for the next step. With steps of 0.02 seconds, about 50
  // touched ones in a row make up the second, and a single step without a touch starts again from
  // 0.
  restedSeconds_ = std::exchange(touchedThisStep_, false) ? restedSeconds_ + Clock::DeltaTime() : 0;

  if (hintSecondsLeft_ <= 0) return;
  hintSecondsLeft_ -= Clock::DeltaTime();
  // Each touch in vain winds the time up to 2 seconds again, so this is reached only 2 seconds
  // after the last.
  if (hintSecondsLeft_ <= 0) SetAllActive(ActivateIfConditionsUnmet, false);
}

void LandedUponSensor::NotifyLandedUpon(SceneObject& lander) {
  if (preset == LandedUponPreset::REFLECT_UPWARDS) return ReflectUpwards(lander);

  touchedThisStep_ = true;
  if (triggered_ || restedSeconds_ < RequisiteDwellTime) return;
  if (!ConditionsMet()) return ShowHints();

  // The hints have to go out here, since OnPhysicsStep will not be there to do it once the sensor
  // is destroyed.
  SetAllActive(ActivateIfConditionsUnmet, false);
  CarryOutPreset();
  for (LandedUpon000* reaction : Object().GetComponents<LandedUpon000>()) reaction->LandedUpon(lander);
  // Comes last, as the reactions are looked up through this component's object.
  Destroy(*this);
}

void LandedUponSensor::ReflectUpwards(SceneObject& lander) {
  for (const SceneObject* above = &Object(); above; above = above->Parent()) {
    if (!above->IsActive()) continue;
    for (LandedUponSensor* sensor : above->GetComponents<LandedUponSensor>()) {
      // Another reflector would only reach the same sensors, and one beside this one would pass the landing back.
      if (sensor->preset != LandedUponPreset::REFLECT_UPWARDS) sensor->NotifyLandedUpon(lander);
    }
  }
}

bool LandedUponSensor::ConditionsMet() const {
  // Empty lists pass both tests, so a pad without conditions works at once.
  return std::ranges::none_of(MustBeOFF, IsOn) && std::ranges::all_of(MustBeON, IsOn);
}

void LandedUponSensor::ShowHints() {
  SetAllActive(ActivateIfConditionsUnmet, true);
  hintSecondsLeft_ = kHintSeconds;
}

void LandedUponSensor::CarryOutPreset() {
  switch (preset) {
    case LandedUponPreset::MISSION_COMPLETE:
      triggered_ = true;
      // The callback captures nothing, so it does not need the sensor, which is destroyed long
      // before the wait is over.
      CallAfterDelay::Create(AfterTriggerWait, [] { MissionCompleted.Emit(); });
      break;
    case LandedUponPreset::REFUEL:
      CBM::Combat::PlayerFuelAmount().SetfValue(CBM::Combat::PlayerFuelFull().fValue());
      break;
    case LandedUponPreset::RELOAD:
      CBM::Combat::PlayerBombAmmoCount().SetiValue(kFullMagazine);
      CBM::Combat::PlayerBulletAmmoCount().SetiValue(kFullMagazine);
      break;
    default: break;
  }
}

void LandedUponEnableDisable::Describe(Fields<LandedUponEnableDisable>& fields) {
  fields.Add("EnableThese", &LandedUponEnableDisable::EnableThese);
  fields.Add("DisableThese", &LandedUponEnableDisable::DisableThese);
  fields.Add("SetInactiveOnCreation", &LandedUponEnableDisable::SetInactiveOnCreation);
}

void LandedUponEnableDisable::OnStart() {
  // Puts both groups in the state opposite to that after the landing, so that the landing makes a
  // visible change.
  if (SetInactiveOnCreation) Switch(false);
}

void LandedUponEnableDisable::LandedUpon(SceneObject& /*lander*/) {
  Switch(true);
  Destroy(*this);
}

void LandedUponEnableDisable::Switch(bool landed) {
  SetAllActive(EnableThese, landed);
  // Applied second, so an object in both groups ends up off after the landing.
  SetAllActive(DisableThese, !landed);
}

}  // namespace skyhook
