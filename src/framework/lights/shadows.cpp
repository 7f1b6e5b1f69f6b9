/*
 * Assigns the layer once, as the component starts, so renderers added below the object later keep
 * their own.
 */
#include "framework/lights/shadows.h"

#include "engine/graphics/renderer.h"
#include "framework/input/my_layers.h"

namespace skyhook {

void MarkShadowable::OnStart() {
  const Layer shadowable = MyLayers::Shadowable();
  for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>()) renderer->Object().SetLayer(shadowable);
}

}  // namespace skyhook
