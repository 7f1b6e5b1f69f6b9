/*
 * Makes the edge radar, its blips and the reminder known to the component registry.
 */
#include "rescue/radar/register_radar.h"

#include "engine/scene/component_registry.h"
#include "rescue/radar/green_dot_reminder.h"
#include "rescue/radar/radar_system.h"

namespace skyhook {

void RegisterRadar() { RegisterComponents<RadarSystem, RadarBlip, GreenDotReminder>(); }

}  // namespace skyhook
