#pragma once

#include <vector>

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

/// The list of Combat's levels, steered by keys, controller and taps. It steps aside and starts a level at once after
/// "play again", and the first time in a run that there is nothing to choose from.
class CombatLevelChooser : public Component {
 public:
  /// A second tap on a row within this many seconds starts its level.
  static constexpr float doubleTapTime = 0.6f;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  void MatchRowsToLevels();
  void Tap(int row);

  static inline bool DidNoChoiceTeleport = false;

  float lastTapTime_ = 10;  ///< seconds since the last tap that counted
  int lastTapIndex_ = -1;
  std::vector<Rect> allrects_;  ///< the rows as they were last drawn
};

}  // namespace skyhook
