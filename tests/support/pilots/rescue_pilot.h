#pragma once

#include "support/pilots/ship_pilot.h"

namespace skyhook {

/// Flies the rescue mission that has just begun: to each site with employees, until they have boarded, and then home.
/// It returns once the mission-complete screen is open.
void FlyRescueMission(ShipPilot& pilot);

}  // namespace skyhook
