/*
 * Makes the landing components known to the component registry in one call, which RegisterRescue
 * makes along with those of the other groups.
 */
#include "rescue/landing/register_landing.h"

#include "engine/scene/component_registry.h"
#include "rescue/landing/landed_indicator.h"
#include "rescue/landing/landed_upon_sensor.h"
#include "rescue/landing/landing_gear_sensor.h"

namespace skyhook {

void RegisterLanding() {
  RegisterComponents<LandingGearSensor, LandedUponSensor, LandedUpon000, LandedUponEnableDisable, LandedIndicator>();
}

}  // namespace skyhook
