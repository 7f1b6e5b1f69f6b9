/*
 * Shows a crash through two independent components. LightDimmer moves its light from the intensity
 * found at the start towards 0.2 over 15 unscaled seconds; CameraFlashRed fades the background for
 * half a second of scaled time, then destroys its own object.
 */
#include "framework/lights/crash_lighting.h"

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"

namespace skyhook {
namespace {

constexpr float kDimmedIntensity = 0.2f;
constexpr float kDimmingSeconds = 15;
constexpr float kFlashSeconds = 0.5f;

void SetBackground(Color color) {
  if (Camera* camera = Camera::Main()) camera->backgroundColor = color;
}

}  // namespace

void LightDimmer::OnStart() {
  light_ = GetComponent<Light>();
  if (light_) {
    originalIntensity_ = light_->intensity;
  } else {
    // This removes the component alone; its object stays.
    Destroy(*this);
  }
}

void LightDimmer::OnFrame() {
  age_ += Clock::UnscaledDeltaTime();
  if (light_) light_->intensity = Lerp(originalIntensity_, kDimmedIntensity, age_ / kDimmingSeconds);
}

CameraFlashRed& CameraFlashRed::Create() {
  return SceneObject::Create("CameraFlashRed.Create();").AddComponent<CameraFlashRed>();
}

void CameraFlashRed::OnFrame() {
  SetBackground(Lerp(kRed, kBlack, age_ / kFlashSeconds));
  age_ += Clock::DeltaTime();
  if (age_ < kFlashSeconds) return;
  // The Lerp above used the age before this frame's step, so it stops short of full black.
  SetBackground(kBlack);
  Destroy(Object());
}

}  // namespace skyhook
