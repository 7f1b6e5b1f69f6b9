#pragma once

#include "bench/scenarios.h"

namespace skyhook {

// Each of these needs a process of its own, and prints what it finds as lines of a name and a number. Times are in
// milliseconds and memory is in MiB.

/// Prints "picture" as soon as the first one shows, and then the frame times and the peak memory.
void MeasureScenario(const Scenario& scenario);
/// Launches the game as the scenario does, and ends once it has shown its first picture.
void MeasureFirstPicture(const Scenario& scenario);

/// Prints the memory in use before and after 200 changes of scene, and before and after an hour of game time.
void MeasureSoak();

}  // namespace skyhook
