#include "rescue/register_rescue.h"

#include "rescue/camera/register_camera.h"
#include "rescue/controls/register_controls.h"
#include "rescue/damage/register_damage.h"
#include "rescue/failure/register_failure.h"
#include "rescue/landing/register_landing.h"
#include "rescue/radar/register_radar.h"
#include "rescue/ship/register_ship.h"

namespace skyhook {

void RegisterRescue() {
  RegisterShip();
  RegisterFlightCamera();
  RegisterFlightControls();
  RegisterRadar();
  RegisterLanding();
  RegisterDamage();
  RegisterFailure();
}

}  // namespace skyhook
