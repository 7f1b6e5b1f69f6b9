/*
 * Compares the screen's size with the last one seen, once a frame, and calls the stored action on
 * a difference or a pending trigger.
 */
#include "framework/gui/orientation_change_sensor.h"

#include "engine/scene/scenes.h"

namespace skyhook {

OrientationChangeSensor& OrientationChangeSensor::Create(SceneObject* parent, std::function<void()> action) {
  SceneObject& object = SceneObject::Create("OrientationChangeSensor.Create();");
  if (parent) object.SetParent(parent, Keep::LocalPose);
  auto& sensor = object.AddComponent<OrientationChangeSensor>();
  sensor.action_ = std::move(action);
  return sensor;
}

void OrientationChangeSensor::TriggerAll() {
  for (OrientationChangeSensor* sensor : FindComponents<OrientationChangeSensor>()) sensor->triggered_ = true;
}

void OrientationChangeSensor::OnFrame() {
  if (!triggered_ && seenSize_ == Screen::Size()) return;
  // Settled before the call, so a TriggerAll made inside the action stays pending for the next
  // frame.
  triggered_ = false;
  seenSize_ = Screen::Size();
  if (action_) action_();
}

}  // namespace skyhook
