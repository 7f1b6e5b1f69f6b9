#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

class Escape;

namespace STATE {

/// Fills in a rescue mission that was never flown.
void SynthesizeTestScoreValues();

}  // namespace STATE

/// Waits for a tap, and then opens the mission-complete screen with a made-up mission.
class ztestonly_missioncompleted : public Component {
 private:
  void OnStart() override { Run(Simulate()); }
  void OnGui() override;

  Routine Simulate();
  bool Tapped() const;

  std::string prompt_;
  Ref<Escape> esc_;
};

}  // namespace skyhook
