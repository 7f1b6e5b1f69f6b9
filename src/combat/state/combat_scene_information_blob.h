#pragma once

#include <string>
#include <vector>

#include "engine/resources/fields.h"

namespace skyhook {

/// The record of one Combat level. Every one in `s_CombatLevelsDirectory` is a level.
class CombatSceneInformationBlob : public DataAsset {
 public:
  using List = std::vector<Asset<CombatSceneInformationBlob>>;

  static constexpr const char* s_CombatLevelsDirectory = "CombatLevels/";

  /// The levels on offer at this moment, in the order of play.
  static List LoadableLevels();

  /// Negative when `a` comes first: by `Ordering`, and then by the assets' names as a dictionary would have them.
  static int SortingDelegate(const CombatSceneInformationBlob& a, const CombatSceneInformationBlob& b);

  static void Describe(Fields<CombatSceneInformationBlob>& fields);

  int Ordering = 0;

  /// Listed only while debug levels are enabled.
  bool IsPreview = false;

  /// The score service knows the level by this too, so a new name starts a new table.
  std::string DisplayName;

  /// Loaded on top of the playing scene, in this order.
  std::vector<std::string> Scenes;
};

}  // namespace skyhook
