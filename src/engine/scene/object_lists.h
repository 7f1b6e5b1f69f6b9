#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace skyhook {

/// Switches those of the objects that still exist.
inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace skyhook
