#pragma once

#include <span>

#include "engine/base/rect.h"
#include "engine/graphics/texture.h"

namespace skyhook {

/// A character's picture and where to draw it.
struct Glyph {
  Asset<Texture> page;  ///< none for a blank
  Rect part;            ///< in fractions of the page, from its top left
  Rect rect;            ///< in pixels
};

/// Packs glyph pictures in rows on textures. A full page is let go of, and lives on in the glyphs that lie on it.
class GlyphAtlas {
 public:
  static constexpr int kPageSide = 512;

  /// `coverage` is the alpha of the pixels of `rect`, top row first. The glyph must be smaller than a page.
  Glyph Add(const Rect& rect, std::span<const uint8_t> coverage);

  /// The number of pages begun.
  int PageCount() const { return pageCount_; }

 private:
  /// Returns the top left pixel of a free block.
  glm::ivec2 Reserve(glm::ivec2 size);

  Asset<Texture> page_;
  int pageCount_ = 0;
  glm::ivec2 cursor_{0};
  int rowHeight_ = 0;
};

}  // namespace skyhook
