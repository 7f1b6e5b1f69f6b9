#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/renderer.h"

namespace skyhook {

/// One layer of the starfield: a tile of twinkling stars, repeated around its object in x and y.
///
/// Stars are sprites of a fixed size on screen. That keeps them sharp for every camera, and it fills far fewer pixels
/// than a picture across the screen would.
class StarLayer : public Renderer {
 public:
  static void Describe(Fields<StarLayer>& fields);

  StarLayer() : Renderer(Material::SoftDot()) {}

  Bounds WorldBounds() const override;
  void AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const override;

  /// Stars in one tile.
  int count = 100;
  /// The most stars to show in a square as high as the screen. A camera that takes in more sees the layer thinned out.
  float density = 100;
  int seed = 0;
  /// How far along z the layer reaches from its object.
  float thickness = 0;
  /// The smallest and the largest star, in pixels of a screen that is 720 high. Small ones are commoner.
  Vec2 size{4, 8};
  /// Each star takes one of these.
  std::vector<Color> colors{kWhite};
  /// The share of its brightness that a star loses and regains.
  float twinkle = 0;

 private:
  struct Star {
    Vec3 position;  ///< from the middle of its tile
    Color color;
    float size;
    float twinkleRate;  ///< radians a second
    int cell;           ///< of the tile's grid, by which the stars out of sight are passed over
  };

  /// One bit for each cell of a tile's grid.
  using Cells = std::uint64_t;

  /// The cells of a tile where the view may see a star, and those where it sees every star whole.
  struct CellsInSight {
    Cells some = 0;
    Cells all = 0;
  };

  void OnStart() override;

  /// The box around the stars that lie within `reach` of `center` along x and y.
  Bounds BoxAround(Vec3 center, float reach) const;
  CellsInSight CellsSeen(const CameraView& view, Vec3 center, float reach) const;
  /// How many of the tile's stars a view shows, fewer the more of the layer it takes in.
  float ShownIn(const CameraView& view, Vec3 center) const;
  void AddTile(const CameraView& view, Vec3 center, float shown, RenderBatch& batch) const;

  std::vector<Star> stars_;
};

}  // namespace skyhook
