/*
 * Registers the components of the rescue game by calling the registration function of each group
 * in turn. A new group needs its header and its call here; a new component in an existing group
 * belongs in that group's own function.
 */
#include "rescue/register_rescue.h"

#include "rescue/camera/register_camera.h"
#include "rescue/controls/register_controls.h"
#include "rescue/damage/register_damage.h"
#include "rescue/employees/register_employees.h"
#include "rescue/failure/register_failure.h"
#include "rescue/landing/register_landing.h"
#include "rescue/mission/register_mission.h"
#include "rescue/perils/register_perils.h"
#include "rescue/radar/register_radar.h"
#include "rescue/scenes/register_rescue_scenes.h"
#include "rescue/ship/register_ship.h"
#include "rescue/valley/register_valley.h"

namespace skyhook {

void RegisterRescue() {
  RegisterShip();
  RegisterFlightCamera();
  RegisterFlightControls();
  RegisterRadar();
  RegisterLanding();
  RegisterDamage();
  RegisterFailure();
  RegisterEmployees();
  RegisterPerils();
  RegisterValley();
  RegisterMission();
  RegisterRescueScenes();
}

}  // namespace skyhook
