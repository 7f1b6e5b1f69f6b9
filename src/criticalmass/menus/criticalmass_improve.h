#pragma once

#include "engine/scene/component.h"

namespace skyhook {

class MOTDStrings;

/// Follows the last level of the last world, and invites the player to go for better times.
class criticalmass_improve : public Component {
 public:
  /// Seconds in which Return does not count yet.
  static constexpr float Debounce = 1;

  static void DoImproveYourTimes();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  Ref<MOTDStrings> motd_;
  float age_ = 0;
};

}  // namespace skyhook
