/*
 * Brings a test into a level: LevelNamed() looks the choice up by name, and OpenLevel() makes it
 * current, loads the playing scene and waits.
 */
#include "criticalmass/open_level.h"

#include "criticalmass/worlds/cm_globals.h"
#include "engine/scene/scenes.h"
#include "framework/overlays/overlay_error_message.h"
#include "framework/product/product_configuration.h"

namespace skyhook {

void OpenLevel(GameTest& game, const CMLevelChoice& level, int world) {
  CMGlobals::LevelChoice = level;
  CMGlobals::SetWorldCursor(world);
  game.Drive("load criticalmass_playing");
  // A level that fails to build is not expected to become ready, so the error message ends the
  // wait too.
  game.RunUntil([] { return CMGlobals::IsEntireGameReadyToPlay() || FindComponent<OverlayErrorMessage>(); },
                "the level");
  game.RunFrames(2);
}

CMLevelChoice LevelNamed(std::string_view name, int world) {
  const bool unlocked = ProductConfiguration::EnableEverything();
  ProductConfiguration::SetEnableEverything(true);
  const std::vector<CMLevelChoice> levels = CMLevelChoice::LevelsOfWorld(world);
  // The old setting is put back before the search, which may end in a throw.
  ProductConfiguration::SetEnableEverything(unlocked);
  const auto found = std::ranges::find(levels, name, &CMLevelChoice::humanName);
  if (found == levels.end()) throw std::runtime_error(fmt::format("world {} has no level \"{}\"", world, name));
  return *found;
}

}  // namespace skyhook
