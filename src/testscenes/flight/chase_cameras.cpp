/*
 * Moves a trailing camera in the physics step, and each frame copies lens settings to cameras that
 * are gathered once at the start.
 */
#include "testscenes/flight/chase_cameras.h"

#include "engine/base/clock.h"

namespace skyhook {

void ZarchCam3::Describe(Fields<ZarchCam3>& fields) {
  fields.Add("Target", &ZarchCam3::Target);
  fields.Add("offset", &ZarchCam3::offset);
}

void ZarchCam3::OnPhysicsStep() {
  if (!Target) return;
  // `offset` is along the world's axes, so it does not turn with the target. A step of 0.02
  // seconds closes 0.02 * 3 = 6% of the gap.
  AccumulatedPosition = Lerp(AccumulatedPosition, Target->Position() + offset, Clock::DeltaTime() * Snappiness);
  Object().SetPosition(AccumulatedPosition);
  Object().LookAt(Target->Position());
}

void CameraRigDriver::Describe(Fields<CameraRigDriver>& fields) {
  fields.Add("DriveFieldOfView", &CameraRigDriver::DriveFieldOfView);
  fields.Add("FieldOfView", &CameraRigDriver::FieldOfView);
  fields.Add("DriveNearClip", &CameraRigDriver::DriveNearClip);
  fields.Add("NearClipPlane", &CameraRigDriver::NearClipPlane);
}

void CameraRigDriver::OnStart() {
  // Cameras added below the object later are not in the list.
  for (Camera* camera : Object().GetComponentsInChildren<Camera>()) cams_.emplace_back(camera);
}

void CameraRigDriver::OnFrame() {
  for (const Ref<Camera>& camera : cams_) {
    if (!camera) continue;
    if (DriveFieldOfView) camera->fieldOfView = FieldOfView;
    if (DriveNearClip) camera->nearClip = NearClipPlane;
  }
}

}  // namespace skyhook
