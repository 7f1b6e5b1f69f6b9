#include "rescue/perils/door_controller.h"

#include "engine/base/clock.h"
#include "engine/graphics/renderer.h"
#include "rescue/state/flight_state.h"

namespace skyhook {

void DoorController::OnFrame() {
  opened = Lerp(opened, STATE::YouAreLanded ? 1 : 0, speed * Clock::DeltaTime());
  // The picture's lower half is the shut door and its upper half the open one.
  if (theDoor) theDoor->RequireComponent<Renderer>().OwnMaterial().textureOffset = {0, opened / 2};
}

}  // namespace skyhook
