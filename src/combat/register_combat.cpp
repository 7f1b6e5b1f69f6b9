/*
 * Calls the registration function of each combat area in turn, so that one call to RegisterCombat
 * covers state, scenes, ground, weapons, targets and levels.
 */
#include "combat/register_combat.h"

#include "combat/ground/register_ground.h"
#include "combat/levels/register_levels.h"
#include "combat/scenes/register_scenes.h"
#include "combat/state/register_state.h"
#include "combat/targets/register_targets.h"
#include "combat/weapons/register_weapons.h"

namespace skyhook {

void RegisterCombat() {
  RegisterCombatState();
  RegisterCombatScenes();
  RegisterGround();
  RegisterWeapons();
  RegisterTargets();
  RegisterCombatLevels();
}

}  // namespace skyhook
