#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// Has an everyday and a festive employee walk, run and stand by turns, while the camera pans along.
class ztestonly_roadworker : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  Routine RunRoadworker(Vec3 position, std::string path);
};

/// Works the animator of its object from the keyboard: Space walks, R runs and W waves.
class CrewRescueeTestController : public Component {
 private:
  void OnFrame() override;
};

}  // namespace skyhook
