#include "lander2d/utilities/lander2d_camera.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "lander2d/entry/lander2d_layers.h"

namespace skyhook {
namespace {

constexpr float kSnappiness = 5;  // a second

Ref<Lander2DCamera> instance;

/// A request holds for one frame only: by the next the scene is open, or a single load has dropped the request.
int64_t sceneRequestedInFrame = -1;

void RequestScene() {
  if (std::exchange(sceneRequestedInFrame, Clock::FrameCount()) == Clock::FrameCount()) return;
  Lander2DLayers::Add(Lander2DLayers::kCamera);
}

}  // namespace

void Lander2DCamera::Describe(Fields<Lander2DCamera>& fields) {
  fields.Add("portraitFieldOfView", &Lander2DCamera::portraitFieldOfView);
}

void Lander2DCamera::UpdatePosition(Vec3 position) {
  if (instance) {
    instance->MyUpdate(position);
  } else {
    RequestScene();
  }
}

void Lander2DCamera::SetOffset(Vec3 offset) {
  if (instance) instance->offset_ = offset;
}

void Lander2DCamera::OnCreate() {
  instance = this;
  landscapeFieldOfView_ = RequireComponent<Camera>().fieldOfView;
}

void Lander2DCamera::OnFrame() {
  RequireComponent<Camera>().fieldOfView = Screen::IsPortrait() ? portraitFieldOfView : landscapeFieldOfView_;
}

void Lander2DCamera::MyUpdate(Vec3 position) {
  Object().SetPosition(Lerp(Object().Position(), position + offset_, Clock::DeltaTime() * kSnappiness));
}

}  // namespace skyhook
