/*
 * Stores glyph coverage as the alpha of white pixels, packed in rows that run down a page. Add has
 * Reserve find a block, and Reserve has BeginPage start a page when the present one lacks room. So
 * page_ is set by the time Add writes to it.
 */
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
  // Reserve counts rows from the top, the texture from the bottom: on a page 256 high, a glyph 10
  // high at corner.y 0 goes to rows 245 to 254, which leaves row 255 clear.
  page_->SetPixels(corner.x + kMargin, page_->Height() - corner.y - kMargin - size.y, size.x, block);

  const Rect padded = rect.Inset(-kMargin, -kMargin);
  const Vec2 page = page_->Size();
  return {page_, {corner.x / page.x, corner.y / page.y, padded.width / page.x, padded.height / page.y}, padded};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (page_ && cursor_.x + size.x > page_->Width()) {
    cursor_ = {0, cursor_.y + rowHeight_};
    rowHeight_ = 0;
  }
  if (!page_ || cursor_.x + size.x > page_->Width() || cursor_.y + size.y > page_->Height()) BeginPage(size);
  const glm::ivec2 corner = cursor_;
  cursor_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);
  return corner;
}

void GlyphAtlas::BeginPage(glm::ivec2 glyphSize) {
  const int side = 2 * std::max(glyphSize.x, glyphSize.y) > kPageSide ? kLargePageSide : kPageSide;
  page_ = std::make_shared<Texture>(side, side, Pixel{255, 255, 255, 0});
  page_->mipMapped = false;
  pixelCount_ += static_cast<long>(side) * side;
  cursor_ = {0, 0};
  rowHeight_ = 0;
}

}  // namespace skyhook
