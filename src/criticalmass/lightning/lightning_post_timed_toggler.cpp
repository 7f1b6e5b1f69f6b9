/*
 * Counts frame time up to the length of the current state, then flips the bolt and the colliders
 * together. OnCreate finds the bolt and varies both times once; OnStart collects the colliders, so
 * ones added later are not switched.
 */
#include "criticalmass/lightning/lightning_post_timed_toggler.h"

#include "criticalmass/lightning/lightning_post_generator.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace skyhook {
namespace {

constexpr float kDrift = 0.05f;

}  // namespace

void LightningPostTimedToggler::Describe(Fields<LightningPostTimedToggler>& fields) {
  fields.Add("TimeOn", &LightningPostTimedToggler::TimeOn);
  fields.Add("TimeOff", &LightningPostTimedToggler::TimeOff);
}

void LightningPostTimedToggler::OnCreate() {
  lpg_ = GetComponent<LightningPostGenerator>();
  // With a drift of 0.05, a TimeOn of 0.5 becomes 0.475 to 0.525.
  TimeOn *= Random::Float(1 - kDrift, 1 + kDrift);
  TimeOff *= Random::Float(1 - kDrift, 1 + kDrift);
}

void LightningPostTimedToggler::OnStart() {
  for (Collider* collider : Object().GetComponentsInChildren<Collider>()) colliders_.emplace_back(collider);
}

void LightningPostTimedToggler::OnFrame() {
  age_ += Clock::DeltaTime();
  if (age_ < (onoffState_ ? TimeOn : TimeOff)) return;
  // At most one flip happens per frame, and time past the limit is dropped.
  age_ = 0;
  onoffState_ = !onoffState_;
  SetEverythingToState();
}

void LightningPostTimedToggler::SetEverythingToState() {
  if (lpg_) lpg_->SetEnabled(onoffState_);
  for (const Ref<Collider>& collider : colliders_) {
    if (collider) collider->SetEnabled(onoffState_);
  }
}

}  // namespace skyhook
