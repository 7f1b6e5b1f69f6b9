/*
 * Sorts each contact of the landing gear by the tag of the object touched: landable ground is
 * reported to the flight state, deadly ground blows up the ship.
 */
#include "rescue/landing/landing_gear_sensor.h"

#include "engine/physics/contact.h"
#include "rescue/landing/ground_tags.h"
#include "rescue/state/flight_state.h"

namespace skyhook {

void LandingGearSensor::OnContactStay(const Contact& contact) {
  SceneObject& ground = contact.other.Object();
  if (ground.Tag() == kLandableTag) STATE::LandingGearTouched(ground);
  if (ground.Tag() == kDeadlyTag) STATE::YouExplode("Tried to land where you can't!");
}

}  // namespace skyhook
