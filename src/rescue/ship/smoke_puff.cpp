/*
 * Makes a short-lived quad that drifts, ages and destroys itself. `Create` adds the renderer
 * before it calls `ShowAge`, which requires one. From then on `OnFrame` shows the current age,
 * moves, slows down and grows older, until `maxAge_` is reached.
 */
#include "rescue/ship/smoke_puff.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "framework/pictures/lazy.h"

namespace skyhook {
namespace {

constexpr float kFirstSize = 0.25f;
constexpr float kFirstAlpha = 0.6f;
constexpr float kAlphaLostPerSecond = 0.5f;
constexpr float kSpeedKeptPerFrame = 0.93f;
constexpr int kShadesOfRed = 1000;

}  // namespace

SmokePuff& SmokePuff::Create(Vec3 position, Vec3 velocity) {
  SceneObject& object = SceneObject::Create("SmokePuff.Create();");
  object.SetPosition(position);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.SetSharedMesh(PrimitiveMesh(Primitive::Quad));
  renderer.SetSharedMaterial(LAZY::SmokePuff1_3_mtl());

  auto& puff = object.AddComponent<SmokePuff>();
  puff.velocity_ = velocity;
  puff.maxAge_ = Random::Float(0.4f, 0.5f);
  // Without this call the puff would keep the shared material's colour and its default size until
  // its first frame.
  puff.ShowAge();
  return puff;
}

void SmokePuff::OnFrame() {
  if (Clock::IsPaused()) return;
  ShowAge();
  Object().Move(velocity_ * Clock::DeltaTime());
  velocity_ *= kSpeedKeptPerFrame;
  age_ += Clock::DeltaTime();
  if (age_ >= maxAge_) Destroy(Object());
}

// An age of 0.4 gives a size of 0.25 + 0.4 = 0.65 and an alpha of 0.6 - 0.2 = 0.4. The red is
// drawn anew at each call, so the puff flickers.
void SmokePuff::ShowAge() const {
  Object().SetLocalScale(Vec3(kFirstSize + age_));
  const float red = static_cast<float>(Random::Int(0, kShadesOfRed)) / kShadesOfRed;
  const float alpha = std::max(kFirstAlpha - kAlphaLostPerSecond * age_, 0.0f);
  RequireComponent<MeshRenderer>().OwnMaterial().color = {red, 0, 0, alpha};
}

}  // namespace skyhook
