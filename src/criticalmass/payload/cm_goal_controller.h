#pragma once

#include "engine/scene/component.h"

namespace skyhook {

class RadarBlip;

/// A place to bring the payload to.
class CMGoalController : public Component {
 public:
  static CMGoalController& Create(Vec3 position);

  bool EnableRadarBlip = false;
  Ref<RadarBlip> blip;

 private:
  void OnFrame() override;
};

}  // namespace skyhook
