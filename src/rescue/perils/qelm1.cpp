/*
 * Builds a sign with a trigger box around it and animates its loose letter. The routine started by
 * OnStart waits for the trigger to set `tripped`, throws sparks once, holds for a moment and then
 * swings the letter without end.
 */
#include "rescue/perils/qelm1.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"

namespace skyhook {
namespace {

constexpr Vec3 kTriggerSize{40, 6, 20};
constexpr float kScale = 0.7f;

/// Units a second squared, whatever the difficulty's gravity.
constexpr float kSparkFall = 32;
constexpr float kShortestHoldSeconds = 0.8f;
constexpr float kLongestHoldSeconds = 1.6f;

/// The letter comes to hang half a turn from where it stood.
constexpr float kHangingAngle = 180;
constexpr float kSwingRadiansPerSecond = 3;

}  // namespace

qelm1& qelm1::Create(Vec3 position) {
  SceneObject& object = SceneObject::Create("qelm1.Create();");
  object.SetPosition(position);
  object.SetLocalScale(kOne * kScale);

  auto& trigger = object.AddComponent<BoxCollider>();
  trigger.SetSize(kTriggerSize);
  trigger.SetTrigger(true);

  auto& sign = object.AddComponent<qelm1>();
  // Relies on the model's hierarchy: the loose letter has to be the first child of the first
  // child.
  sign.theS = Instantiate("Models/qelm1/qelm1", &object).Child(0).Child(0);
  return sign;
}

Routine qelm1::BreakLoose() {
  while (!tripped) co_await NextFrame();
  ThrowSparks();
  const float holdSeconds = Random::Float(kShortestHoldSeconds, kLongestHoldSeconds);
  co_await Seconds(holdSeconds);

  for (float age = 0;; age += Clock::DeltaTime()) {
    // The angle starts at 180 - 180 = 0, where the letter stood. The amplitude is 120 degrees
    // after two seconds and reaches its floor of 30 after five; from then on the letter swings
    // between 150 and 210.
    const float amplitude = std::max(kHangingAngle - swingDecayRate * age, minSwingHeight);
    theS->SetLocalRotation(Euler(0, kHangingAngle - amplitude * std::cos(kSwingRadiansPerSecond * age), 0));
    co_await NextFrame();
  }
}

void qelm1::ThrowSparks() {
  auto& sparks = Instantiate("Prefabs/qelm1_sparks", theS->Position()).RequireComponent<ParticleEmitter>();
  // Divides the scene's gravity out again: a gravity of 8 gives a modifier of 4, and 4 * 8 = 32.
  // Gravity must not be zero.
  sparks.gravityModifier = kSparkFall / Length(Physics::Gravity());
}

}  // namespace skyhook
