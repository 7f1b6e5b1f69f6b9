#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// The scene of one rescue mission. It builds a new valley in its first frame and the ship in its second, and leaves
/// the rest to the components that it adds.
class skyhook_playing : public Component {
 private:
  void OnStart() override { Run(SetUp()); }

  Routine SetUp();
  Routine PlayGameReadyVoice();

  void BeginMission();
  void SetUpShip();
  void SetUpSurroundings();
};

}  // namespace skyhook
