/*
 * Enters the employee, its hand-placed creator and the site watcher in the engine's registry with
 * one call.
 */
#include "rescue/employees/register_employees.h"

#include "engine/scene/component_registry.h"
#include "rescue/employees/level_colorizer_from_rescuee.h"
#include "rescue/employees/rescuee_factory.h"

namespace skyhook {

void RegisterEmployees() { RegisterComponents<RescueeController, RescueeLocationCreator, LevelColorizerFromRescuee>(); }

}  // namespace skyhook
