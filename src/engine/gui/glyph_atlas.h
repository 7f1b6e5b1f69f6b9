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
  /// Most screens draw no more glyphs than a page of this side holds, and a page takes this room twice over: in memory
  /// and on the graphics card.
  static constexpr int kPageSide = 256;
  /// A glyph of more than half the usual side begins a page of this side, which holds any glyph that a font draws.
  static constexpr int kLargePageSide = 512;

  /// `coverage` is the alpha of the pixels of `rect`, top row first.
  Glyph Add(const Rect& rect, std::span<const uint8_t> coverage);

  /// The pixels of all the pages begun.
  long PixelCount() const { return pixelCount_; }

 private:
  /// Returns the top left pixel of a free block.
  glm::ivec2 Reserve(glm::ivec2 size);
  void BeginPage(glm::ivec2 glyphSize);

  Asset<Texture> page_;
  long pixelCount_ = 0;
  glm::ivec2 cursor_{0};
  int rowHeight_ = 0;
};

}  // namespace skyhook
