/*
 * Enters the damage components in the engine's registry with a single call, so that the caller
 * needs none of their headers.
 */
#include "rescue/damage/register_damage.h"

#include "engine/scene/component_registry.h"
#include "rescue/damage/damage_manager.h"
#include "rescue/damage/damage_taker.h"
#include "rescue/damage/exploding_player_replica.h"
#include "rescue/damage/warning_indicator_controller.h"

namespace skyhook {

void RegisterDamage() {
  RegisterComponents<DamageTaker, DamageJetTTL, WarningIndicatorController, ExplodingPlayerReplica>();
}

}  // namespace skyhook
