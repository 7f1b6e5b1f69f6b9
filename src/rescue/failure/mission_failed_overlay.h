#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// The screen above the wreck. Now and then it has a remark to make, and after a second it offers another try.
class MissionFailedOverlay : public Component {
 public:
  static MissionFailedOverlay& Create();

  /// Leads through the mode's menu straight into a new mission.
  static void DoReplay();
  static void DoEscape();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  Routine Condole();
  bool OffersChoices() const;

  float age_ = 0;
  std::string witticism_;
};

}  // namespace skyhook
