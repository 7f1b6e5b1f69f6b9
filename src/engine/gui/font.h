#pragma once

#include <memory>
#include <unordered_map>

#include "engine/gui/glyph_atlas.h"
#include "engine/gui/gui_style.h"

namespace skyhook {

/// One typeface: its measures, which are in ems and so hold at every size, and its glyphs, each drawn on demand at its
/// true size. A character that the typeface lacks is shown as a question mark.
class Font {
 public:
  /// Throws when the font's file cannot be read.
  static Font& Of(Typeface typeface);
  ~Font();

  float CapHeight() const { return capHeight_; }
  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);

  /// The glyph for a pen on the baseline, with `pen.y` a whole pixel.
  Glyph GlyphAt(char32_t character, int size, Vec2 pen);

 private:
  struct Face;
  struct Character {
    unsigned index;
    float advance;
  };

  Font(const char* file, float thickening);

  const Character& Find(char32_t character);
  const Glyph& CachedGlyph(unsigned index, int size, int phase);
  Glyph Rasterize(unsigned index, int size, int phase);

  std::unique_ptr<Face> face_;
  float thickening_;
  float capHeight_ = 0;
  std::unordered_map<char32_t, Character> characters_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  GlyphAtlas atlas_;
};

}  // namespace skyhook
