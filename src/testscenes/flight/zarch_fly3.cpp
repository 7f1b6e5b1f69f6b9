/*
 * Turns the mouse into a heading, a pitch and a power each frame, and applies them to the body in
 * the physics step.
 */
#include "testscenes/flight/zarch_fly3.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"

namespace skyhook {
namespace {

// Degrees a second, when the mouse's axis reads as much as the screen is wide.
constexpr float kHeadingGain = 1e6f;
constexpr float kPitchGain = 1e7f;

constexpr float kFullPower = 2;

}  // namespace

void ZarchFly3::Describe(Fields<ZarchFly3>& fields) {
  fields.Add("Pivot", &ZarchFly3::Pivot);
  fields.Add("EnginePS", &ZarchFly3::EnginePS);
}

void ZarchFly3::OnFrame() {
  const float seconds = Clock::DeltaTime();
  heading += Input::Axis("Mouse X") / Screen::Size().x * kHeadingGain * seconds;
  pitch += Input::Axis("Mouse Y") / Screen::Size().x * kPitchGain * seconds;
  Log::Info("{}", heading);

  // From 0 to full power takes 2 / 5 = 0.4 seconds.
  power = MoveTowards(power, Input::PointerHeld() ? kFullPower : 0, PowerSnappiness * seconds);
  // Scaled from the rate saved at the start, so the factor does not build up.
  EnginePS->rate = baseRate_ * power;
}

void ZarchFly3::OnPhysicsStep() {
  auto& body = RequireComponent<Rigidbody>();
  body.MoveRotation(Euler(0, heading, 0));
  Pivot->SetLocalRotation(Euler(pitch, 0, 0));
  // A power of 1 with the pivot upright just carries the craft's weight; 2 leaves one weight to
  // climb with.
  body.AddForce(Pivot->Up() * (power * body.Mass() * Length(Physics::Gravity())));
}

}  // namespace skyhook
