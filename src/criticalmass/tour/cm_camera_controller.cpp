/*
 * Equips the main camera with a follower that closes part of the distance to its target in each
 * physics step, and creates short-lived objects for the tour to head for.
 */
#include "criticalmass/tour/cm_camera_controller.h"

#include "engine/graphics/camera.h"
#include "framework/timers/timers.h"

namespace skyhook {
namespace {

constexpr float kFieldOfView = 40;
constexpr float kPitch = 10;
constexpr float kDummySeconds = 1;

}  // namespace

CMCameraController& CMCameraController::Create(SceneObject& target) {
  Camera& camera = *Ref(Camera::Main());
  camera.fieldOfView = kFieldOfView;
  camera.Object().SetLocalRotation(Euler(kPitch, 0, 0));
  auto& controller = camera.Object().AddComponent<CMCameraController>();
  controller.target = target;
  return controller;
}

void CMCameraController::OnPhysicsStep() {
  // The remaining gap shrinks by 15% a step: 10 units become 8.5, then 7.225. Without a target the
  // camera stays put.
  if (target) Object().SetPosition(Lerp(Object().Position(), target->Position() + OffsetFromTarget, Snappiness));
}

CMDummyScript& CMDummyScript::Create() {
  SceneObject& object = SceneObject::Create("CMDummyScript");
  TTL::Attach(object, kDummySeconds);
  return object.AddComponent<CMDummyScript>();
}

}  // namespace skyhook
