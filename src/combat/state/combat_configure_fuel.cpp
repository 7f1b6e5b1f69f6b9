/*
 * Writes its own amount as both the tank's size and its content, replacing what SetupGlobalValues
 * put there.
 */
#include "combat/state/combat_configure_fuel.h"

#include "cubby/cbm.h"

namespace skyhook {

void CombatConfigureFuel::OnStart() {
  CBM::Combat::PlayerFuelEnabled().SetbValue(true);
  CBM::Combat::PlayerFuelFull().SetfValue(FuelAmount);
  CBM::Combat::PlayerFuelAmount().SetfValue(FuelAmount);
}

}  // namespace skyhook
