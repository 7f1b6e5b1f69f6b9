/*
 * Registers the ship controllers and the components for flame, flare, smoke, brake and velocity
 * history with the component registry in a single call. A type has to be in the template list to
 * be registered here.
 */
#include "rescue/ship/register_ship.h"

#include "engine/scene/component_registry.h"
#include "rescue/ship/engine_flame.h"
#include "rescue/ship/flarepoint_sizer_driver.h"
#include "rescue/ship/pogo_brake.h"
#include "rescue/ship/ship_ctrl_asteroids_engine.h"
#include "rescue/ship/ship_ctrl_fixed2_engine.h"
#include "rescue/ship/ship_ctrl_gimbal1_engine.h"
#include "rescue/ship/smoke_puff.h"
#include "rescue/ship/velocity_history_tracker.h"

namespace skyhook {

void RegisterShip() {
  RegisterComponents<ShipCtrlGimbal1Engine, ShipCtrlFixed2Engine, ShipCtrlAsteroidsEngine, EngineFlame, PogoBrake,
                     SmokePuff, FlarepointSizerDriver, VelocityHistoryTracker>();
}

}  // namespace skyhook
