/*
 * Makes the mission's scene component and its two controllers known to the component registry, in
 * a call made by RegisterRescue.
 */
#include "rescue/mission/register_mission.h"

#include "engine/scene/component_registry.h"
#include "rescue/mission/rescuee_overall_goal_controller.h"
#include "rescue/mission/skyhook_playing.h"
#include "rescue/mission/space_taxi_game_controller.h"

namespace skyhook {

void RegisterMission() { RegisterComponents<skyhook_playing, SpaceTaxiGameController, RescueeOverallGoalController>(); }

}  // namespace skyhook
