/*
 * Shifts the starfield after its target by at most one whole tile per axis each frame, leaving z
 * alone. A frame is skipped while either reference is empty.
 */
#include "framework/playfield/starfield_controller.h"

#include "engine/scene/templates.h"

namespace skyhook {
namespace {

// With a tile of 400, a distance of 250 gives 400 and leaves -150, while exactly 200 gives 0.
float StepTowards(float distance, float tile) {
  return std::abs(distance) > tile / 2 ? std::copysign(tile, distance) : 0;
}

}  // namespace

StarfieldController& StarfieldController::Create(SceneObject& target, float zDepth) {
  auto& controller = SceneObject::Create("StarfieldController.Create();").AddComponent<StarfieldController>();
  controller.target = target;
  controller.goSF = Instantiate("Prefabs/starfield", Vec3(0, 0, zDepth));
  return controller;
}

void StarfieldController::OnFrame() {
  if (!target || !goSF) return;
  const Vec3 away = target->Position() - goSF->Position();
  const Vec3 step(StepTowards(away.x, subdimensions.x), StepTowards(away.y, subdimensions.y), 0);
  if (step != kZero) goSF->Move(step);
}

}  // namespace skyhook
