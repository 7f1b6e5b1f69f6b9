// The part of STATE that ends a flight.

#include "cubby/cbm.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "framework/lights/crash_lighting.h"
#include "framework/settings/settings.h"
#include "framework/settings/statistics.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/online/app_event_helper.h"
#include "rescue/damage/exploding_player_replica.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/failure/mission_failed_overlay.h"
#include "rescue/state/flight_state.h"

namespace skyhook::STATE {
namespace {

void SoundTheCrash() {
  MUSIC::StopAll();
  AUDIO::PlayBoom();
  AUDIO::SetWarning(false);
  AUDIO::SetEngineLevel(0);
}

// Needs the ship while it still exists. Its pose is kept in STATE because `goPlayer` is empty
// afterwards.
void LeaveWreck(const SceneObject& ship) {
  PlayerFinalPosition = ship.Position();
  PlayerFinalRotation = ship.LocalRotation();
  Instantiate("Prefabs/DeathPoof1", PlayerFinalPosition);
  ExplodingPlayerReplica::Create(ship);
}

// A scene without `goDirectionalLight` gets the red flash and a line in the log, and the death
// goes on.
void PutOutTheLights() {
  CameraFlashRed::Create();
  if (goDirectionalLight) {
    goDirectionalLight->AddComponent<LightDimmer>();
  } else {
    Log::Error("STATE.YourExplode(): warning: did not find a light to dim out. Use MarkThisLightAsOfficial!");
  }
}

}  // namespace

// The dead flag goes up before anything else happens, so a second call returns at once until
// `SetYouAreDead(false)`.
void YouExplode(std::string_view details) {
  if (YouAreDead() || !goPlayer) return;
  SetYouAreDead(true);

  SoundTheCrash();
  LeaveWreck(*goPlayer);
  MissionFailedOverlay::Create();
  PutOutTheLights();
  // Has to follow `LeaveWreck`, which reads the ship. The reference is emptied before the ship is
  // destroyed, so code that tests `goPlayer` leaves it alone from here on.
  Destroy(std::exchange(goPlayer, nullptr));

  const int passengers = RescueeFactory::StatisticsRescueesAboard;
  // The pilot counts as well: with 2 passengers aboard, 3 are added to the statistics.
  const int pilots = 1;
  Statistics::IncMissionsFailed(passengers + pilots);
  AppEventHelper::MissionFailed(CBM::MissionDescription().Value(), SETTINGS::EngineCount(), passengers,
                                MissionElapsedTime, details);
}

}  // namespace skyhook::STATE
