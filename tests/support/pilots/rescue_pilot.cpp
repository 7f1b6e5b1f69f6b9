/*
 * Lands the ship at each untripped site in turn, waits there until it trips, then lands at home; a
 * crash or timeout throws out of ShipPilot's waits.
 */
#include "support/pilots/rescue_pilot.h"

#include "engine/scene/scenes.h"
#include "framework/scenes/scene_names.h"
#include "rescue/employees/level_colorizer_from_rescuee.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

/// Just above the middle of the site.
Vec2 LandingPlace(const LevelColorizerFromRescuee& site) {
  // Only the end blocks count: x of 2 and 6 give 4. The list must not be empty.
  const Vec3 blocksMiddle =
      (site.BlocksToColorize.front()->Position() + site.BlocksToColorize.back()->Position()) / 2.0f;
  return Vec2(blocksMiddle) + Vec2(0, 4);
}

}  // namespace

void FlyRescueMission(ShipPilot& pilot) {
  pilot.WaitUntil([] { return STATE::goPlayer && STATE::YouAreLanded; }, "the ship's settling");
  const auto sites = FindComponents<LevelColorizerFromRescuee>();
  for (const LevelColorizerFromRescuee* site : sites) {
    if (site->tripped) continue;
    pilot.LandBelow(LandingPlace(*site));
    pilot.WaitUntil([&] { return site->tripped; }, "the boarding");
  }
  // The index is into the whole list, so tripped sites are skipped above, not removed.
  pilot.LandBelow(LandingPlace(*sites.at(STATE::homeBaseLSNO)));
  pilot.WaitUntil([] { return Scenes::IsOpen(mainmenu::s_SkyhookMissionComplete); }, "the mission's end");
}

}  // namespace skyhook
