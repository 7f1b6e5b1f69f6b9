/*
 * Keeps the object only if a lookup of its name finds it.
 */
#include "lander2d/utilities/lander2d_only_one.h"

#include "engine/scene/scenes.h"

namespace skyhook {

void Lander2DOnlyOne::OnCreate() {
  if (FindObject(Object().Name()) != &Object()) Destroy(Object());
}

}  // namespace skyhook
