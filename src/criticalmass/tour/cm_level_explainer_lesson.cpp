/*
 * Holds the rocket in place once the game is ready, switches the input to flying, and then waits
 * for the delivery that passes the lesson.
 */
#include "criticalmass/tour/cm_level_explainer_lesson.h"

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/physics/rigidbody.h"
#include "framework/input/my_input.h"

namespace skyhook {

Routine CMLevelExplainerLesson::Teach() {
  while (!CMGlobals::IsEntireGameReadyToPlay()) co_await NextFrame();
  // The wait above guarantees that both the player and level controllers are set before they are
  // used here.
  CMGlobals::cmpc->rb->SetKinematic(true);
  MyInput::Instance()->SetInputGameMode(MyInput::InputGameMode::PLAYING_CRITICAL_MASS);
  while (!CMGlobals::cmlc->IsPayloadDelivered()) co_await NextFrame();
  TripSuccess();
}

}  // namespace skyhook
