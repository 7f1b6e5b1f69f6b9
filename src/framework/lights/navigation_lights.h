#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace skyhook {

/// Blinks the parts of a model that are named "red" and "green": dark for half a second, then lit for half a second.
class NavigationLights : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<Ref<Renderer>> lamps_;
  float age_ = 0;
};

}  // namespace skyhook
