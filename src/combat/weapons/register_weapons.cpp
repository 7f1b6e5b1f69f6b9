/*
 * Registers WeaponLegend alone; the launcher and the projectile components are attached in code.
 */
#include "combat/weapons/register_weapons.h"

#include "combat/weapons/weapon_legend.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterWeapons() { RegisterComponents<WeaponLegend>(); }

}  // namespace skyhook
