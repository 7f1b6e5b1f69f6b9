/*
 * Gathers the renderers of the children named "red" and "green" once, at the start, then switches
 * them together on a one-second cycle.
 */
#include "framework/lights/navigation_lights.h"

#include "engine/base/clock.h"
#include "framework/scenes/state.h"

namespace skyhook {

void NavigationLights::OnStart() {
  for (const char* name : {"red", "green"}) {
    const SceneObject* part = STATE::FindChild(Object(), name);
    // A model may have one of the parts or neither.
    if (!part) continue;
    for (Renderer* renderer : part->GetComponents<Renderer>()) lamps_.emplace_back(renderer);
  }
}

void NavigationLights::OnFrame() {
  // The age wraps at 1, so 0.98 plus 0.04 goes on at 0.02, in the dark half.
  age_ = Repeat(age_ + Clock::DeltaTime(), 1);
  for (const Ref<Renderer>& lamp : lamps_) {
    if (lamp) lamp->SetEnabled(age_ >= 0.5f);
  }
}

}  // namespace skyhook
