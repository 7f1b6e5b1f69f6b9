#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Builds a ribbon of ground, and a fresh one at each click.
class ztestonly_ribbonground : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Carries a camera rig along the ribbon, over and over. With each new level it sets out from home.
class RibbonTour : public Component {
 private:
  void OnLateFrame() override;

  Ref<SceneObject> level_;
  float x_ = 0;
};

}  // namespace skyhook
