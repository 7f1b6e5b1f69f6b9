/*
 * Draws a sky of stars by repeating one random tile in a grid of 7 by 7 around its object. OnStart
 * scatters the stars once; for each view, AddBatches finds the tiles in sight, asks ShownIn how
 * many stars each should show, and has AddTile append their sprites to one batch. The stars lie in
 * random order, so drawing only the first few thins a tile evenly. CellsSeen spares AddTile a test
 * for each star whose cell is wholly in or out of sight.
 */
#include "framework/playfield/star_layer.h"

#include <array>
#include <span>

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
// Odd, so that one tile is centred on the object.
constexpr int kTilesAcross = 2 * kTilesAround + 1;
constexpr float kReferenceHeight = 720;
/// This share of the stars is on its way out, so that none pops as a camera pulls back.
constexpr float kFadingShare = 0.3f;
constexpr float kDimmest = 0.45f;
constexpr float kSlowestTwinkle = 0.6f;
constexpr float kFastestTwinkle = 2.8f;
/// A tile's grid has this many cells on each side, one bit of `CellsInSight` for each.
constexpr int kCellsAcross = 8;
constexpr float kCellSize = kTileSize / kCellsAcross;

// Numbers the cells row by row and ignores depth: a star in the tile's middle has column 4 and row
// 4, so cell 36. The clamp keeps one on the far edge in column 7, as column 8 would count as the
// next row. CellsSeen has to undo the same numbering.
int CellAt(Vec3 position) {
  const auto along = [](float offset) {
    return std::clamp(static_cast<int>((offset + kTileSize / 2) / kCellSize), 0, kCellsAcross - 1);
  };
  return along(position.y) * kCellsAcross + along(position.x);
}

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
    // Braces fix the order of the three draws, which parentheses would not. Changing the order or
    // number of draws in this loop changes the sky that a seed gives.
    star.position = Vec3{random.Float(-kTileSize / 2, kTileSize / 2), random.Float(-kTileSize / 2, kTileSize / 2),
                         random.Float(0, thickness)};
    // Squaring favours small, dim stars: half of the draws end up below 0.25.
    const float magnitude = std::pow(random.Float(0, 1), 2.0f);
    star.size = Lerp(size.x, size.y, magnitude);
    star.color = colors.at(random.Int(0, static_cast<int>(colors.size())));
    star.color.a *= Lerp(kDimmest, 1, magnitude);
    star.twinkleRate = random.Float(kSlowestTwinkle, kFastestTwinkle);
    star.cell = CellAt(star.position);
  }
}

// From the object to the grid's outer edge is three and a half tiles.
Bounds StarLayer::WorldBounds() const { return BoxAround(Object().Position(), (kTilesAround + 0.5f) * kTileSize); }

void StarLayer::AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const {
  struct TileInSight {
    Vec3 center;
    float shown;
  };
  std::array<TileInSight, kTilesAcross * kTilesAcross> tiles;
  size_t tilesSeen = 0;
  size_t most = 0;
  for (int row = -kTilesAround; row <= kTilesAround; ++row) {
    for (int column = -kTilesAround; column <= kTilesAround; ++column) {
      const Vec3 center = Object().Position() + Vec3(column, row, 0) * kTileSize;
      if (!view.Sees(BoxAround(center, kTileSize / 2))) continue;
      const float shown = ShownIn(view, center);
      tiles.at(tilesSeen++) = {center, shown};
      // AddTile draws the indexes below shown, so 12.3 allows 13 stars, and no more than the tile
      // has. The sum is an upper bound, as stars out of sight are skipped later.
      most += std::min(stars_.size(), static_cast<size_t>(std::ceil(shown)));
    }
  }
  RenderBatch& batch = batches.emplace_back(SharedMaterial());
  // Each sprite is one quad of four corners, so reserving this many avoids growing the batch while
  // tiles are added.
  batch.quads.reserve(4 * most);
  for (const TileInSight& tile : std::span(tiles).first(tilesSeen)) AddTile(view, tile.center, tile.shown, batch);
}

Bounds StarLayer::BoxAround(Vec3 center, float reach) const {
  return {center - Vec3(reach, reach, 0), center + Vec3(reach, reach, thickness)};
}

/// A cell's box holds all of every star in it, each taken to be as large as the largest would be at the tile's far end.
StarLayer::CellsInSight StarLayer::CellsSeen(const CameraView& view, Vec3 center, float reach) const {
  float farthest = 0;
  const Bounds tile = BoxAround(center, kTileSize / 2);
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the corner's number choose the near or far side on each axis, which covers
    // all eight corners.
    const Vec3 at(corner & 1 ? tile.max.x : tile.min.x, corner & 2 ? tile.max.y : tile.min.y,
                  corner & 4 ? tile.max.z : tile.min.z);
    farthest = std::max(farthest, view.PixelSize(at));
  }
  const float margin = reach * farthest;
  CellsInSight cells;
  for (int cell = 0; cell < kCellsAcross * kCellsAcross; ++cell) {
    const Vec3 low = tile.min + Vec3(cell % kCellsAcross, cell / kCellsAcross, 0) * kCellSize;
    const Bounds box{low - margin, Vec3(low.x + kCellSize, low.y + kCellSize, tile.max.z) + margin};
    if (!view.Sees(box)) continue;
    // A plain int 1 could not reach the bits of cells 32 to 63.
    cells.some |= Cells{1} << cell;
    if (view.Holds(box)) cells.all |= Cells{1} << cell;
  }
  return cells;
}

// Scales the density by the tile's area on the screen, measured at its centre in squares of one
// screen height. With a density of 400, a tile half a screen high shows 100 stars, and one twice
// as high asks for 1600, which AddTile limits to those it has.
float StarLayer::ShownIn(const CameraView& view, Vec3 center) const {
  const float tileOnScreen = kTileSize / (view.PixelSize(center) * Screen::Size().y);
  return density * tileOnScreen * tileOnScreen;
}

void StarLayer::AddTile(const CameraView& view, Vec3 center, float shown, RenderBatch& batch) const {
  // Star sizes are given in pixels of a screen 720 high, so a screen of 1440 doubles them.
  const float pixelsPerReferencePixel = Screen::Size().y / kReferenceHeight;
  const CellsInSight cells = CellsSeen(view, center, std::max(size.x, size.y) / 2 * pixelsPerReferencePixel);
  for (size_t i = 0; i < stars_.size() && static_cast<float>(i) < shown; ++i) {
    const Star& star = stars_[i];
    const Cells cell = Cells{1} << star.cell;
    if (!(cells.some & cell)) continue;
    const Vec3 position = center + star.position;
    // PixelSize at the star's own position turns pixels into world units, so a star keeps its size
    // on the screen at any distance.
    const float radius = star.size / 2 * pixelsPerReferencePixel * view.PixelSize(position);
    // A cell wholly in view needs no further test; at the edge of the view each star is tested by
    // itself.
    if (!(cells.all & cell) && !view.Sees({position - radius, position + radius})) continue;

    // The last 30 percent of the shown stars fade towards nothing: of 100, star 50 is at full
    // strength and star 85 at half. As shown shrinks, a star has faded out by the time its index
    // is cut off.
    const float fade = Clamp01((1 - static_cast<float>(i) / shown) / kFadingShare);
    // The dip runs from 0 to twinkle. The star's x shifts the phase so that neighbours do not
    // pulse together, and unscaled time keeps them twinkling when the game's clock stops.
    const float dip =
        twinkle > 0 ? twinkle * (1 + std::sin(star.twinkleRate * Clock::UnscaledTime() + star.position.x)) / 2 : 0;
    // Building the quad from the view's right and up turns every sprite to face the camera.
    batch.AddSprite(position, view.Right() * radius, view.Up() * radius,
                    star.color.WithAlpha(star.color.a * fade * (1 - dip)));
  }
}

}  // namespace skyhook
