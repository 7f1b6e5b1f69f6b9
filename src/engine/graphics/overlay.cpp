#include "engine/graphics/overlay.h"

#include <utility>
#include <vector>

namespace skyhook::Overlay {
namespace {

std::vector<OverlayQuad> quads;

}  // namespace

void Clear() { quads.clear(); }

void Add(OverlayQuad quad) { quads.push_back(std::move(quad)); }

std::span<const OverlayQuad> Quads() { return quads; }

}  // namespace skyhook::Overlay
