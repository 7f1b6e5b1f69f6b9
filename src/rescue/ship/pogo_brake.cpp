/*
 * Raises the body's angular drag for a moment after steering ends, then puts back the value read
 * in OnStart. OnFrame compares steering with the frame before to find that moment, and counts the
 * hold down from there.
 */
#include "rescue/ship/pogo_brake.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr float kHoldSeconds = 0.1f;
constexpr float kBrakingAngularDrag = 40;

// The least difference between the engines, and the least deflection of the slider, that count as steering.
constexpr float kEngineDeadZone = 0.3f;
constexpr float kSliderDeadZone = 0.1f;

bool IsSteering() {
  using Controls = SkyhookUIButtons;
  return std::abs(Controls::CommandL - Controls::CommandR) > kEngineDeadZone ||
         (Controls::AnyInputThisFrame && std::abs(Controls::NormalizedSliderXPosition) > kSliderDeadZone);
}

}  // namespace

void PogoBrake::OnStart() {
  body_ = GetComponent<Rigidbody>();
  if (body_) {
    originalAngularDrag_ = body_->AngularDrag();
  } else {
    Log::Error("PogoBrake has to be attached to a rigidbody.");
  }
}

void PogoBrake::OnFrame() {
  if (!body_) return;
  const bool steering = IsSteering();
  // True for a single frame, as the exchange stores the new state while returning the old.
  const bool justLetGo = std::exchange(wasSteering_, steering) && !steering;
  if (justLetGo) holdSecondsLeft_ = kHoldSeconds;

  const bool holding = justLetGo || (!steering && holdSecondsLeft_ > 0 && !STATE::YouAreLanded);
  // Steering again or landing drops the rest of the hold, so it can't resume later.
  holdSecondsLeft_ = holding ? holdSecondsLeft_ - Clock::DeltaTime() : 0;
  body_->SetAngularDrag(holding ? kBrakingAngularDrag : originalAngularDrag_);
}

}  // namespace skyhook
