/*
 * Creates the shared parent on first use, and anew whenever the reference is found empty.
 */
#include "framework/scenes/scene_singleton.h"

namespace skyhook {

SceneObject& SingletonContainer::Container() {
  static Ref<SceneObject> container;
  if (!container) {
    container = SceneObject::Create("Singleton Container");
    Scenes::KeepAcrossLoads(*container);
  }
  return *container;
}

}  // namespace skyhook
