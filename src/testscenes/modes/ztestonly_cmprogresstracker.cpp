/*
 * Builds a map with an empty score for each world and level, and appends it as JSON to the text in
 * `output`.
 */
#include "testscenes/modes/ztestonly_cmprogresstracker.h"

#include <map>

#include "criticalmass/levels/cm_level_choice.h"
#include "criticalmass/progress/cm_level_score.h"
#include "criticalmass/worlds/cm_globals.h"
#include "framework/json/json.h"
#include "framework/scenes/escape.h"

namespace skyhook {

void ztestonly_cmprogresstracker::OnStart() {
  Object().AddComponent<Escape>();

  std::map<std::string, CMLevelScore> scores;
  for (int world = 0; world < CMGlobals::MaxWorlds; ++world) {
    // Levels that yield the same key share one entry, and the map is ordered by key.
    for (const CMLevelChoice& level : CMLevelChoice::AllLevels()) scores[level.PrefsKey(world)] = {};
  }
  output->text += JSON::SerializeToJson(scores, true);
}

}  // namespace skyhook
