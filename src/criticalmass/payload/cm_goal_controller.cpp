/*
 * Places a goal with its prefab and gives it a radar blip.
 */
#include "criticalmass/payload/cm_goal_controller.h"

#include "engine/scene/templates.h"
#include "rescue/radar/radar_system.h"

namespace skyhook {

CMGoalController& CMGoalController::Create(Vec3 position) {
  SceneObject& root = SceneObject::Create("CMGoalController.Create();");
  root.SetPosition(position);
  Instantiate("CM/Prefabs/CMGoal1", &root);
  return root.AddComponent<CMGoalController>();
}

void CMGoalController::OnFrame() {
  // The blip is made once, on the first frame; after that `EnableRadarBlip` is copied to it each
  // frame.
  if (!blip) blip = RadarSystem::AddBlip(Object().Position(), kGreen);
  blip->SetEnabled(EnableRadarBlip);
}

}  // namespace skyhook
