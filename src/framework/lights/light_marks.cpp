/*
 * Settles which light a scene uses: one component records its object in STATE::goDirectionalLight
 * as it starts, and the other runs a routine that looks for rival lights once a frame.
 */
#include "framework/lights/light_marks.h"

#include "engine/base/log.h"
#include "engine/graphics/light.h"
#include "engine/scene/scenes.h"
#include "framework/scenes/state.h"

namespace skyhook {

void MarkThisLightAsOfficial::OnStart() { STATE::goDirectionalLight = Object(); }

void MarkLightAsBackupLightOnly::OnStart() {
  if (GetComponent<Light>()) {
    Run(StepAsideForOthers());
  } else {
    Log::Warning("MarkLightAsBackupLightOnly: found no light on {}, giving up", Object().Name());
  }
}

Routine MarkLightAsBackupLightOnly::StepAsideForOthers() {
  constexpr int kChecks = 5;
  for (int check = 0; check < kChecks; ++check) {
    // The count includes this object's own light, so it takes a second one to pass 1.
    if (FindComponents<Light>().size() > 1) {
      Log::Info("MarkLightAsBackupLightOnly: backup light going away: there's at least one other!");
      Destroy(Object());
      co_return;
    }
    co_await NextFrame();
  }
  // No rival came in five checks: the light stays and just this watcher goes.
  Destroy(*this);
}

}  // namespace skyhook
