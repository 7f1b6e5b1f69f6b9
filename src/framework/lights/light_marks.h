#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Makes its object's light the scene's designated one, which a crash dims.
class MarkThisLightAsOfficial : public Component {
 private:
  void OnStart() override;
};

/// Marks a fallback light, which destroys its object if any other light turns up in the scene's first five frames.
class MarkLightAsBackupLightOnly : public Component {
 private:
  void OnStart() override;
  Routine StepAsideForOthers();
};

}  // namespace skyhook
