/*
 * Two components that act on a rigidbody in the physics step, looking it up each time, so that an
 * object without one is simply passed over.
 */
#include "framework/behaviours/body_helpers.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace skyhook {
namespace {

constexpr float kWakeupSeconds = 1;
constexpr int kSidewaysNudge = 3;
constexpr float kDownwardNudge = 5;

}  // namespace

void WakeUpRigidbody::OnPhysicsStep() {
  age_ += Clock::DeltaTime();
  if (age_ < kWakeupSeconds) return;
  // Carries the remainder over, so the checks do not drift: an age of 1.01 goes on from 0.01.
  age_ -= kWakeupSeconds;

  auto* body = GetComponent<Rigidbody>();
  if (!body || !body->IsSleeping()) return;
  body->WakeUp();
  body->AddForce(Vec3(Random::Int(-kSidewaysNudge, kSidewaysNudge), -kDownwardNudge, 0));
}

void Lift::OnPhysicsStep() {
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->EditMesh().RecalculateNormals();
  // The force is not multiplied by the mass, so a body of mass 2 still falls, at half the usual
  // acceleration.
  if (auto* body = GetComponent<Rigidbody>()) body->AddForce(-Physics::Gravity());
}

}  // namespace skyhook
