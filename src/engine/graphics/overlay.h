#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/maths.h"
#include "engine/graphics/texture.h"

namespace skyhook {

/// A tinted, textured quad on the screen.
struct OverlayQuad {
  /// In GUI pixels (from the top left), going round the quad either way.
  std::array<Vec2, 4> corners{};
  /// Texture coordinates of the corners: (0, 0) is the bottom left of the picture, (1, 1) its top right.
  std::array<Vec2, 4> uvs{};
  Color color = kWhite;
  /// None draws plain `color`. The overlay holds on to it.
  const Texture* texture = nullptr;
};

/// The quads that are drawn over the world, in the order they were added. The GUI refills the list every frame.
namespace Overlay {

/// Puts `quads` in place of the overlay's own, with `textures` holding what they show, and hands back the old ones
/// emptied, so that their room is used again. A quad without a texture shows its plain colour.
void Swap(std::vector<OverlayQuad>& quads, std::vector<Asset<Texture>>& textures);
std::span<const OverlayQuad> Quads();
/// A texture that a quad shows, as an asset.
Asset<Texture> Holder(const Texture& texture);

}  // namespace Overlay
}  // namespace skyhook
