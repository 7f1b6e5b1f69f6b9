#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace skyhook {

/// Copies trees under `parent`, which has to be inactive so that no hook meets a half-made copy. References from one
/// of the trees into any of them point at the copies.
void CopyTrees(const std::vector<const SceneObject*>& originals, SceneObject& parent);

/// The same for one tree; gives its copy.
SceneObject& CopyTree(const SceneObject& original, SceneObject& parent);

}  // namespace skyhook
