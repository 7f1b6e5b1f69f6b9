#pragma once

#include <array>
#include <ranges>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/maths.h"
#include "engine/graphics/texture.h"

namespace skyhook {

/// A tinted, textured quad on the screen. The GUI's matrices turn, scale and move its rectangles and nothing else, so
/// a quad is a parallelogram, kept as one corner and the edges from there to its neighbours.
struct OverlayQuad {
  /// Going round the quad from `origin`.
  std::array<Vec2, 4> Corners() const { return {origin, origin + across, origin + across + down, origin + down}; }
  /// The texture coordinates of the corners, in the same order.
  std::array<Vec2, 4> Uvs() const {
    return {uvAtOrigin, Vec2(uvOpposite.x, uvAtOrigin.y), uvOpposite, Vec2(uvAtOrigin.x, uvOpposite.y)};
  }

  /// In GUI pixels (from the top left).
  Vec2 origin{};
  Vec2 across{};
  Vec2 down{};
  /// Texture coordinates of `origin` and of the corner opposite: (0, 0) is the bottom left of the picture, (1, 1) its
  /// top right.
  Vec2 uvAtOrigin{};
  Vec2 uvOpposite{};
  Color color = kWhite;
  /// None draws plain `color`. The overlay holds on to it.
  const Texture* texture = nullptr;
};

/// The quads that are drawn over the world, back to front. The GUI refills them every frame.
namespace Overlay {

/// Quads that are drawn one after another.
using Runs = std::vector<std::span<const OverlayQuad>>;

/// Puts `quads` in place of the overlay's own, to be drawn run by run in the order of `runs`, with `textures` holding
/// what they show; hands back the old ones emptied, so that their room is used again. A quad without a texture shows
/// its plain colour.
void Swap(std::vector<OverlayQuad>& quads, Runs& runs, std::vector<Asset<Texture>>& textures);
const Runs& QuadRuns();
/// Back to front.
inline auto Quads() { return std::views::join(QuadRuns()); }
/// A texture that a quad shows, as an asset.
Asset<Texture> Holder(const Texture& texture);

}  // namespace Overlay
}  // namespace skyhook
