#include "engine/graphics/overlay.h"

#include <algorithm>
#include <utility>

namespace skyhook::Overlay {
namespace {

// The quads hold plain pointers, so that clearing them need not go through each one, which by then the graphics
// driver has pushed out of the processor's caches.
std::vector<OverlayQuad> quads;
Runs runs;
std::vector<Asset<Texture>> textures;

}  // namespace

void Swap(std::vector<OverlayQuad>& newQuads, Runs& newRuns, std::vector<Asset<Texture>>& newTextures) {
  std::swap(quads, newQuads);
  std::swap(runs, newRuns);
  std::swap(textures, newTextures);
  newQuads.clear();
  newRuns.clear();
  newTextures.clear();
}

Asset<Texture> Holder(const Texture& texture) {
  const auto found = std::ranges::find(textures.rbegin(), textures.rend(), &texture, &Asset<Texture>::get);
  return found == textures.rend() ? nullptr : *found;
}

const Runs& QuadRuns() { return runs; }

}  // namespace skyhook::Overlay
