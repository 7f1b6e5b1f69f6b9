#include "engine/gui/glyph_atlas.h"

#include <algorithm>
#include <vector>

namespace skyhook {
namespace {

/// Clear pixels around each glyph, so that its outline stays smooth when it is scaled or turned.
constexpr int kMargin = 1;

}  // namespace

Glyph GlyphAtlas::Add(const Rect& rect, std::span<const uint8_t> coverage) {
  if (coverage.empty()) return {};
  const glm::ivec2 size(rect.Size());
  const glm::ivec2 corner = Reserve(size + 2 * kMargin);

  std::vector<Pixel> block;
  block.reserve(coverage.size());
  for (int row = size.y - 1; row >= 0; --row) {
    for (uint8_t alpha : coverage.subspan(row * size.x, size.x)) block.push_back({255, 255, 255, alpha});
  }
  page_->SetPixels(corner.x + kMargin, kPageSide - corner.y - kMargin - size.y, size.x, block);

  const Rect padded = rect.Inset(-kMargin, -kMargin);
  const float side = kPageSide;
  return {page_, {corner.x / side, corner.y / side, padded.width / side, padded.height / side}, padded};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (cursor_.x + size.x > kPageSide) {
    cursor_ = {0, cursor_.y + rowHeight_};
    rowHeight_ = 0;
  }
  if (!page_ || cursor_.y + size.y > kPageSide) {
    page_ = std::make_shared<Texture>(kPageSide, kPageSide, Pixel{255, 255, 255, 0});
    page_->mipMapped = false;
    ++pageCount_;
    cursor_ = {0, 0};
    rowHeight_ = 0;
  }
  const glm::ivec2 corner = cursor_;
  cursor_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);
  return corner;
}

}  // namespace skyhook
