#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Runs the clocks of a rescue mission, and completes it when the ship rests at home with everybody aboard.
class SpaceTaxiGameController : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace skyhook
