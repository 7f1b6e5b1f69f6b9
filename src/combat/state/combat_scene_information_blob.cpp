/*
 * Loads the level records, leaves out previews unless debug levels are enabled, and sorts the rest
 * into the order of play. A record's position in the returned list is the level index that COMBAT
 * uses, so switching debug levels on or off can shift the indices of other levels.
 */
#include "combat/state/combat_scene_information_blob.h"

#include <algorithm>

#include "cubby/cbm.h"
#include "engine/base/strings.h"

namespace skyhook {

CombatSceneInformationBlob::List CombatSceneInformationBlob::LoadableLevels() {
  List levels = Resources::LoadAll<CombatSceneInformationBlob>(s_CombatLevelsDirectory);
  if (!CBM::Combat::EnableDebugLevels().bValue()) {
    std::erase_if(levels, [](const auto& level) { return level->IsPreview; });
  }
  std::ranges::stable_sort(levels, [](const auto& a, const auto& b) { return SortingDelegate(*a, *b) < 0; });
  return levels;
}

int CombatSceneInformationBlob::SortingDelegate(const CombatSceneInformationBlob& a,
                                                const CombatSceneInformationBlob& b) {
  // Compared, not subtracted, so that extreme values cannot overflow.
  if (a.Ordering != b.Ordering) return a.Ordering < b.Ordering ? -1 : 1;
  // Lowered first, so that "alpha" comes before "Beta"; a plain comparison would put the capital
  // first.
  const int byLetters = ToLower(a.Name()).compare(ToLower(b.Name()));
  // Between names that differ only in case, small letters come first.
  return byLetters != 0 ? byLetters : b.Name().compare(a.Name());
}

void CombatSceneInformationBlob::Describe(Fields<CombatSceneInformationBlob>& fields) {
  fields.Add("Ordering", &CombatSceneInformationBlob::Ordering);
  fields.Add("IsPreview", &CombatSceneInformationBlob::IsPreview);
  fields.Add("DisplayName", &CombatSceneInformationBlob::DisplayName);
  fields.Add("Scenes", &CombatSceneInformationBlob::Scenes);
}

}  // namespace skyhook
