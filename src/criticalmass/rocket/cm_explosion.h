#pragma once

#include "engine/scene/scene_object.h"

namespace skyhook {

/// Blows up the visible part of the rocket or of a payload, and with it every beam. Its parent stays, unseen.
void BlowUpCMPart(SceneObject& visible);

}  // namespace skyhook
