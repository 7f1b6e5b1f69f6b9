#include "framework/playfield/star_layer.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/graphics/camera_view.h"
#include "engine/graphics/picture.h"
#include "engine/platform/screen.h"
#include "framework/playfield/starfield_controller.h"

namespace skyhook {
namespace {

constexpr float kTileSize = StarfieldController::kTileSize;
/// Tiles on each side of the middle one: enough for a wide camera that sees as far as its far plane.
constexpr int kTilesAround = 3;
constexpr float kReferenceHeight = 720;
/// This share of the stars is on its way out, so that none pops as a camera pulls back.
constexpr float kFadingShare = 0.3f;
constexpr float kDimmest = 0.45f;
constexpr float kSlowestTwinkle = 0.6f;
constexpr float kFastestTwinkle = 2.8f;

}  // namespace

void StarLayer::Describe(Fields<StarLayer>& fields) {
  fields.Include<Renderer>();
  fields.Add("count", &StarLayer::count);
  fields.Add("density", &StarLayer::density);
  fields.Add("seed", &StarLayer::seed);
  fields.Add("thickness", &StarLayer::thickness);
  fields.Add("size", &StarLayer::size);
  fields.Add("colors", &StarLayer::colors);
  fields.Add("twinkle", &StarLayer::twinkle);
}

void StarLayer::OnStart() {
  // Its own generator: the sky is always the same, and it takes no draws away from the levels.
  RandomGenerator random(seed);
  for (int i = 0; i < count; ++i) {
    Star& star = stars_.emplace_back();
    star.position = Vec3{random.Float(-kTileSize / 2, kTileSize / 2), random.Float(-kTileSize / 2, kTileSize / 2),
                         random.Float(0, thickness)};
    const float magnitude = std::pow(random.Float(0, 1), 2.0f);
    star.size = Lerp(size.x, size.y, magnitude);
    star.color = colors.at(random.Int(0, static_cast<int>(colors.size())));
    star.color.a *= Lerp(kDimmest, 1, magnitude);
    star.twinkleRate = random.Float(kSlowestTwinkle, kFastestTwinkle);
  }
}

Bounds StarLayer::WorldBounds() const { return BoxAround(Object().Position(), (kTilesAround + 0.5f) * kTileSize); }

void StarLayer::AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const {
  RenderBatch& batch = batches.emplace_back(SharedMaterial());
  for (int row = -kTilesAround; row <= kTilesAround; ++row) {
    for (int column = -kTilesAround; column <= kTilesAround; ++column) {
      const Vec3 center = Object().Position() + Vec3(column, row, 0) * kTileSize;
      if (view.Sees(BoxAround(center, kTileSize / 2))) AddTile(view, center, batch);
    }
  }
}

Bounds StarLayer::BoxAround(Vec3 center, float reach) const {
  return {center - Vec3(reach, reach, 0), center + Vec3(reach, reach, thickness)};
}

void StarLayer::AddTile(const CameraView& view, Vec3 center, RenderBatch& batch) const {
  const float tileOnScreen = kTileSize / (view.PixelSize(center) * Screen::Size().y);
  const float shown = density * tileOnScreen * tileOnScreen;
  for (size_t i = 0; i < stars_.size() && static_cast<float>(i) < shown; ++i) {
    const Star& star = stars_[i];
    const Vec3 position = center + star.position;
    const float radius = star.size / 2 * (Screen::Size().y / kReferenceHeight) * view.PixelSize(position);
    if (!view.Sees({position - radius, position + radius})) continue;

    const float fade = Clamp01((1 - static_cast<float>(i) / shown) / kFadingShare);
    const float dip = twinkle * (1 + std::sin(star.twinkleRate * Clock::UnscaledTime() + star.position.x)) / 2;
    batch.AddSprite(position, view.Right() * radius, view.Up() * radius,
                    star.color.WithAlpha(star.color.a * fade * (1 - dip)));
  }
}

}  // namespace skyhook
