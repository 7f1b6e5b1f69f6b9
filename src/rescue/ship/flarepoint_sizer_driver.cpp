/*
 * Scales a flare by a power level on each frame, then moves it onto its attach point in the late
 * frame, or destroys it once that is gone. Attach supplies the callback, which OnFrame calls
 * unconditionally.
 */
#include "rescue/ship/flarepoint_sizer_driver.h"

namespace skyhook {
namespace {

constexpr float kScaleAtFullPower = 15;

}  // namespace

FlarepointSizerDriver& FlarepointSizerDriver::Attach(SceneObject& flare, SceneObject& attachPoint,
                                                     std::function<float()> getPowerLevel) {
  auto& driver = flare.AddComponent<FlarepointSizerDriver>();
  driver.attachPoint_ = attachPoint;
  driver.getPowerLevel_ = std::move(getPowerLevel);
  driver.initialScale_ = flare.LocalScale();
  return driver;
}

// At power 0.5 the flare is 7.5 times its initial size.
void FlarepointSizerDriver::OnFrame() { Object().SetLocalScale(initialScale_ * getPowerLevel_() * kScaleAtFullPower); }

void FlarepointSizerDriver::OnLateFrame() {
  if (attachPoint_ && !attachPoint_->IsDestroyed()) {
    Object().SetPosition(attachPoint_->Position());
  } else {
    Destroy(Object());
  }
}

}  // namespace skyhook
