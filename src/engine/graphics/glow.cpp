#include "engine/graphics/glow.h"

#include "engine/base/clock.h"
#include "engine/graphics/camera_view.h"
#include "engine/graphics/picture.h"

namespace skyhook {
namespace {

/// The halo floats towards the eye by this share of its radius, so that the lamp it belongs to does not cut into it.
constexpr float kLift = 0.6f;

}  // namespace

void Glow::Describe(Fields<Glow>& fields) {
  fields.Include<Renderer>();
  fields.Add("color", &Glow::color);
  fields.Add("size", &Glow::size);
  fields.Add("offset", &Glow::offset);
  fields.Add("pulse", &Glow::pulse);
  fields.Add("pulseRate", &Glow::pulseRate);
}

Bounds Glow::WorldBounds() const {
  Bounds bounds;
  bounds.Include(Object().ToWorld(offset), Length(HalfSize()));
  return bounds;
}

void Glow::AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const {
  const Vec2 half = HalfSize();
  const Vec3 center = Object().ToWorld(offset);
  const float dip = pulse * (1 - std::cos(2 * kPi * pulseRate * Clock::Time())) / 2;
  batches.emplace_back(SharedMaterial())
      .AddSprite(center + view.TowardsEye(center) * std::min(half.x, half.y) * kLift, view.Right() * half.x,
                 view.Up() * half.y, color.WithAlpha(color.a * (1 - dip)));
}

Vec2 Glow::HalfSize() const { return size * glm::abs(Vec2(Object().WorldScale())) / 2.0f; }

}  // namespace skyhook
