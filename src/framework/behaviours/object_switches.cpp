/*
 * Switches objects on and off, or destroys them after a number of frames.
 */
#include "framework/behaviours/object_switches.h"

#include "engine/scene/object_lists.h"

namespace skyhook {

void TriggerSensor::Describe(Fields<TriggerSensor>& fields) {
  fields.Add("EnableThese", &TriggerSensor::EnableThese);
  fields.Add("DisableThese", &TriggerSensor::DisableThese);
  fields.Add("SetInactiveOnCreation", &TriggerSensor::SetInactiveOnCreation);
}

void TriggerSensor::OnCreate() {
  // This also activates the objects in DisableThese; it does not merely leave them as they were.
  if (SetInactiveOnCreation) Switch(false);
}

void TriggerSensor::Switch(bool triggered) const {
  SetAllActive(EnableThese, triggered);
  SetAllActive(DisableThese, !triggered);
}

FTL& FTL::Attach(SceneObject& object, int frameLimit) {
  FTL& ftl = object.AddComponent<FTL>();
  ftl.frameLimit = frameLimit;
  return ftl;
}

void FTL::OnFrame() {
  // Compares before counting: with a limit of 2, frames 0 and 1 pass and the third call destroys
  // the object.
  if (frameNo_++ >= frameLimit) Destroy(Object());
}

}  // namespace skyhook
