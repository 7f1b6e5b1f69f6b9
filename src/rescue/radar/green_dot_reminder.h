#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Now and then tells a player who has rescued nobody yet where to fly.
class GreenDotReminder : public Component {
 private:
  void OnStart() override { Run(Remind()); }
  Routine Remind();
};

}  // namespace skyhook
