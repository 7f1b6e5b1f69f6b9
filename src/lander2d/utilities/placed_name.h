#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// For `OnPlaced`: an object to which its file gives no name is called after its component.
inline void NameIfUnnamed(SceneObject& object, const char* name) {
  if (object.Name().empty()) object.SetName(name);
}

}  // namespace skyhook
