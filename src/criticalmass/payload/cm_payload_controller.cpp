/*
 * Takes a payload from waiting to being towed. While the state is `NEWFIXED`, `OnFrame` shows the
 * radar blip and measures the distance to the rocket; `HookUpIfNear` then changes the state once,
 * and later frames apply the level's goal attractors instead. Contacts add to the damage and hit
 * count kept in `CMGlobals`.
 */
#include "criticalmass/payload/cm_payload_controller.h"

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/payload/cm_payload_force_beam.h"
#include "criticalmass/rocket/cm_explosion.h"
#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/rocket/collision_evaluator.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/templates.h"
#include "framework/sound/audio.h"
#include "rescue/radar/radar_system.h"

namespace skyhook {

CMPayloadController& CMPayloadController::Create(Vec3 position) {
  SceneObject& root = SceneObject::Create("CMPayloadController.Create();");
  root.SetPosition(position);
  auto& payload = root.AddComponent<CMPayloadController>();
  payload.goVisible = Instantiate("CM/Prefabs/CMPayload", &root);
  return payload;
}

void CMPayloadController::Explode() {
  if (goVisible) BlowUpCMPart(*goVisible);
}

void CMPayloadController::OnFrame() {
  if (!blip) blip = RadarSystem::AddBlip(Object(), kGreen);
  // The rocket and the level are used only past this check, while the blip is made before it.
  if (!CMGlobals::IsEntireGameReadyToPlay()) return;
  const bool waiting = state == CMPayloadState::NEWFIXED;
  blip->SetEnabled(waiting);
  if (waiting) {
    HookUpIfNear(CMGlobals::cmpc->Object());
  } else {
    CMGlobals::cmlc->ApplyGoalAttractors(*this);
  }
}

void CMPayloadController::HookUpIfNear(SceneObject& rocket) {
  const Vec2 away(Object().Position() - rocket.Position());
  if (Length(away) >= PayloadHookupDistance) return;
  state = CMPayloadState::CAPTURED;
  // The hinge keeps the distance it finds, so the payload is first moved to exactly the hookup
  // distance, at the rocket's depth. With the rocket at the origin, a payload caught at (0, 2.9)
  // moves to (0, 3).
  Object().SetPosition(rocket.Position() + Vec3(Normalized(away) * PayloadHookupDistance, 0));
  auto& body = Object().AddComponent<Rigidbody>();
  body.SetMass(CMGlobals::WorldPayloadFraction());
  HingeJoint::Attach(rocket, body, kZero, kForward);
  CMPayloadForceBeam::Create(rocket, Object());
  AUDIO::CM_PlayCargoPickup();
}

void CMPayloadController::OnContactBegin(const Contact& contact) {
  // Set on each new contact, before its damage is worked out.
  CMGlobals::explodedPayload = this;
  ++CMGlobals::PayloadHitCount;
  CollisionEvaluator::TakeImpact(contact, "Payload", CMGlobals::WorldPayloadFragility(), CMGlobals::PayloadDamage);
}

void CMPayloadController::OnContactStay(const Contact& contact) {
  CollisionEvaluator::CheckContactPointsForDamageProperties(contact, CMGlobals::PayloadDamage);
}

}  // namespace skyhook
