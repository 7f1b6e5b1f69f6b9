#include "engine/graphics/overlay.h"

#include <algorithm>
#include <utility>

namespace skyhook::Overlay {
namespace {

// The quads hold plain pointers, so that clearing them need not go through each one, which by then the graphics
// driver has pushed out of the processor's caches.
std::vector<OverlayQuad> quads;
std::vector<Asset<Texture>> textures;

}  // namespace

void Swap(std::vector<OverlayQuad>& newQuads, std::vector<Asset<Texture>>& newTextures) {
  std::swap(quads, newQuads);
  std::swap(textures, newTextures);
  newQuads.clear();
  newTextures.clear();
}

Asset<Texture> Holder(const Texture& texture) {
  const auto found = std::ranges::find(textures.rbegin(), textures.rend(), &texture, &Asset<Texture>::get);
  return found == textures.rend() ? nullptr : *found;
}

std::span<const OverlayQuad> Quads() { return quads; }

}  // namespace skyhook::Overlay
