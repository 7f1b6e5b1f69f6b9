#pragma once

#include <algorithm>
#include <vector>

#include "criticalmass/worlds/cm_globals.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Keeps its object for some worlds only, going by the world that is current when the scene starts.
class CMDisableBasedOnWorld : public Component {
 public:
  static void Describe(Fields<CMDisableBasedOnWorld>& fields) {
    fields.Add("WorldsToEnable", &CMDisableBasedOnWorld::WorldsToEnable);
  }

  std::vector<int> WorldsToEnable;

 private:
  void OnPlaced() override { WorldsToEnable = {0, 1, 2, 3, 4}; }
  void OnStart() override { Object().SetActive(std::ranges::count(WorldsToEnable, CMGlobals::WorldCursor()) > 0); }
};

}  // namespace skyhook
