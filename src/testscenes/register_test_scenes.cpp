/*
 * Registers the components of the test scenes with the engine, in groups that mostly follow the
 * folders. It keeps no state of its own.
 */
#include "testscenes/register_test_scenes.h"

#include "engine/scene/component_registry.h"
#include "testscenes/characters/character_tests.h"
#include "testscenes/flight/chase_cameras.h"
#include "testscenes/flight/hover_mode.h"
#include "testscenes/flight/zarch_fly3.h"
#include "testscenes/glyphs/ztestonly_text1.h"
#include "testscenes/modes/small_scripts.h"
#include "testscenes/modes/ztestonly_cmprogresstracker.h"
#include "testscenes/modes/ztestonly_missioncompleted.h"
#include "testscenes/physics/physics_experiments.h"
#include "testscenes/race/race_timer.h"
#include "testscenes/race/ztestonly_race.h"
#include "testscenes/ribbon/ztestonly_ribbonground.h"
#include "testscenes/scores/test_global_high_score_table.h"
#include "testscenes/staging/overview_camera.h"
#include "testscenes/staging/text_window.h"
#include "testscenes/tunnel/ztestonly_tunnelrunner.h"

namespace skyhook {

// A component is passed as a template argument, so its header has to be included above. To add
// one, include its header and put the type in a fitting group.
void RegisterTestScenes() {
  RegisterComponents<ztestonly_ribbonground, RibbonTour>();
  RegisterComponents<ztestonly_missioncompleted, ztestonly_cmprogresstracker, ztestonly_combat_mode_level_editing,
                     ztestonly_ReloadSceneAfterHalfASecond, ztestonly_qelm1>();
  RegisterComponents<ztestonly_text1, ztestonly_tunnelrunner, TestGlobalHighScoreTable>();
  // These meet through the static members of `RaceTimer`: the goal and the crash both stop the
  // same clock, without a reference to the timer.
  RegisterComponents<ztestonly_race, RaceTimer, GoalTrigger>();
  RegisterComponents<ztestonly_roadworker, CrewRescueeTestController>();
  RegisterComponents<HoverMode, ZarchFly3, ZarchCam3, CameraRigDriver>();
  RegisterComponents<PhysicsMakeTable, PhysicsTimingTests, DamageConsumer>();
  RegisterComponents<OverviewCamera, TextWindow>();
}

}  // namespace skyhook
