#pragma once

#include "engine/scene/component.h"

/// Keeps the routines that components run and resumes them in the order in which they were started.
namespace skyhook::RoutineScheduler {

void Start(Component& owner, Routine routine);
void ResumeAll();

// Stopping only takes note, since the routine may be the one that is running; `DropEnded` frees it later.
void Stop(const Component& owner);
void StopThoseOfInactiveObjects();
void DropEnded();

}  // namespace skyhook::RoutineScheduler
