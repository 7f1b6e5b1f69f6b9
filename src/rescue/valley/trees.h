#pragma once

#include "engine/scene/scene_object.h"

namespace skyhook {

/// A tree, or in its season perhaps a Christmas tree, a pumpkin or a scarecrow. Trees stand in front of the ship, so
/// at the easiest difficulty it is an empty object.
SceneObject& CreateRandomTree();

}  // namespace skyhook
