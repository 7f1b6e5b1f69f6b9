/*
 * Hands a component's enabling, destruction and routines to `Lifecycle` and `RoutineScheduler`;
 * `enabled_` is set before `Lifecycle::Update` is called on the component.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"

namespace skyhook {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Lifecycle::Update(*this);
}

void Component::Run(Routine routine) { RoutineScheduler::Start(*this, std::move(routine)); }

void Component::StopRoutines() { RoutineScheduler::Stop(*this); }

void Destroy(Component& component) { Lifecycle::Mark(component); }

}  // namespace skyhook
