/*
 * Turns contact weight into time, and time into a single capture. Contacts add their weight to a
 * counter; the physics step compares the sum with the required weight, advances or clears the
 * timer, captures when the time is up, reports progress and empties the counter for the next
 * contacts. Capturing signals the sound, switches the listed objects and runs the callback.
 */
#include "lander2d/level/lander2d_simple_base.h"

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/physics2d/contact2d.h"
#include "engine/scene/object_lists.h"
#include "framework/pictures/lazy.h"

namespace skyhook {

Lander2DSimpleBase& Lander2DSimpleBase::Attach(SceneObject& object, int requiredContactWeight,
                                               float requiredCaptureTime, CaptureCallback onCapture,
                                               ILander2DCaptureProgressIndicator* progressIndicator) {
  auto& base = object.AddComponent<Lander2DSimpleBase>();
  base.RequiredContactWeight = requiredContactWeight;
  base.RequiredCaptureTime = requiredCaptureTime;
  base.OnCapture = std::move(onCapture);
  base.progressIndicator = progressIndicator;
  return base;
}

void Lander2DSimpleBase::Describe(Fields<Lander2DSimpleBase>& fields) {
  fields.Add("RequiredContactWeight", &Lander2DSimpleBase::RequiredContactWeight);
  fields.Add("RequiredCaptureTime", &Lander2DSimpleBase::RequiredCaptureTime);
  fields.Add("ToEnableOnCapture", &Lander2DSimpleBase::ToEnableOnCapture);
  fields.Add("ToDisableOnCapture", &Lander2DSimpleBase::ToDisableOnCapture);
  fields.Add("progressIndicator", &Lander2DSimpleBase::progressIndicator);
}

void Lander2DSimpleBase::CaptureThyself() {
  if (captured_) return;
  SetEnabled(false);
  // Set before the callback runs, so that code called from there already sees the base as captured
  // and cannot capture it again.
  captured_ = true;
  CBM::Lander2D::Audio::Signal_Captured().Poke();
  SetAllActive(ToEnableOnCapture, true);
  SetAllActive(ToDisableOnCapture, false);
  if (OnCapture) OnCapture(Object());
}

Asset<Texture> Lander2DSimpleBase::GetTexture() const { return LAZY::t2d_radar_blip(); }

void Lander2DSimpleBase::OnContactStay2D(const Contact2D& contact) {
  const auto* weight = contact.other.GetComponent<Lander2DColliderWeight>();
  captureCounter_ += weight ? weight->GetWeight() : 1;
}

void Lander2DSimpleBase::OnPhysicsStep() {
  // A single step with too little weight sends the timer back to 0, so time on the pad does not
  // add up over several landings.
  captureTimer_ = captureCounter_ < RequiredContactWeight ? 0 : captureTimer_ + Clock::DeltaTime();
  if (captureTimer_ > RequiredCaptureTime) CaptureThyself();
  // Comes after the capture, so the indicator also gets the final value, which is slightly above
  // 1.
  if (progressIndicator) progressIndicator->SetProgress(Progress());
  captureCounter_ = 0;
}

float Lander2DSimpleBase::Progress() const {
  // Without a required time there is nothing to divide by, so progress jumps from 0 to 1 with the
  // first step that counts.
  if (RequiredCaptureTime > 0) return captureTimer_ / RequiredCaptureTime;
  return captureTimer_ > RequiredCaptureTime ? 1 : 0;
}

}  // namespace skyhook
