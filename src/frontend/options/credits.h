#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// The credits page. A hidden spot halfway down its right side opens the statistics.
class credits : public Component {
 private:
  void OnStart() override;
  void OnGui() override;
};

/// The page of play counters behind the credits.
class statisticsScene : public Component {
 private:
  void OnStart() override;
  void OnGui() override;
};

}  // namespace skyhook
