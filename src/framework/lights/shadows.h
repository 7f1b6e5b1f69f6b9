#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Moves the active renderers at and below its object to the layer that blob shadows fall on.
class MarkShadowable : public Component {
 private:
  void OnStart() override;
};

/// Keeps its object unturned in the world whatever its parent does, as a blob shadow's projector has to be.
class LocalRotationZero : public Component {
 private:
  void OnLateFrame() override { Object().SetRotation(kNoRotation); }
};

}  // namespace skyhook
