#include "engine/gui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace skyhook {
namespace {

/// Larger text is drawn from glyphs of this size, which surely fit on a large atlas page.
constexpr int kLargestGlyphSize = 256;

/// Small glyphs are drawn at several offsets within a pixel, which keeps the spacing of small text even.
constexpr int kPhases = 3;
constexpr int kLargestPhasedSize = 32;

/// Dragging the window's corner asks for hundreds of sizes; beyond this many pixels of pages the cache starts afresh.
constexpr long kMostPagePixels = 24L * GlyphAtlas::kLargePageSide * GlyphAtlas::kLargePageSide;

constexpr int kSubpixelsPerPixel = 64;

/// The teletype face is a hairline, too faint beside the bold one.
constexpr float kTeletypeThickeningEms = 0.035f;

}  // namespace

struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }

  float ToEms(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

  const FT_Glyph_Metrics& MetricsOf(unsigned index) const {
    FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
    return face->glyph->metrics;
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font& Font::Of(Typeface typeface) {
  if (typeface == Typeface::Teletype) {
    static Font teletype(SKYHOOK_TELETYPE_FONT, kTeletypeThickeningEms);
    return teletype;
  }
  static Font display(SKYHOOK_DISPLAY_FONT, 0);
  return display;
}

Font::Font(const char* file, float thickening) : face_(std::make_unique<Face>()), thickening_(thickening) {
  if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, file, 0, &face_->face)) {
    throw std::runtime_error(std::string("cannot read the font ") + file);
  }
  capHeight_ = face_->ToEms(face_->MetricsOf(Find('H').index).height);
}

Font::~Font() = default;

float Font::Advance(char32_t character) { return Find(character).advance; }

float Font::Kerning(char32_t left, char32_t right) {
  FT_Vector kerning{};
  FT_Get_Kerning(face_->face, Find(left).index, Find(right).index, FT_KERNING_UNSCALED, &kerning);
  return face_->ToEms(kerning.x);
}

Glyph Font::GlyphAt(char32_t character, int size, Vec2 pen) {
  const int drawnSize = std::min(size, kLargestGlyphSize);
  const int phases = size <= kLargestPhasedSize ? kPhases : 1;
  const float left = std::floor(pen.x + 0.5f / phases);
  const int phase = std::clamp(static_cast<int>(std::lround((pen.x - left) * phases)), 0, phases - 1);

  Glyph glyph = CachedGlyph(Find(character).index, drawnSize, phase);
  const float scale = static_cast<float>(size) / drawnSize;
  const Rect& own = glyph.rect;
  glyph.rect = {left + own.x * scale, pen.y + own.y * scale, own.width * scale, own.height * scale};
  return glyph;
}

const Font::Character& Font::Find(char32_t character) {
  const auto [entry, isNew] = characters_.try_emplace(character);
  if (isNew) {
    unsigned index = FT_Get_Char_Index(face_->face, character);
    if (index == 0) index = FT_Get_Char_Index(face_->face, '?');
    entry->second = {index, face_->ToEms(face_->MetricsOf(index).horiAdvance)};
  }
  return entry->second;
}

const Glyph& Font::CachedGlyph(unsigned index, int size, int phase) {
  const uint64_t key = uint64_t{index} << 32 | (size * kPhases + phase);
  if (const auto cached = glyphs_.find(key); cached != glyphs_.end()) return cached->second;
  if (atlas_.PixelCount() > kMostPagePixels) {
    glyphs_.clear();
    atlas_ = {};
  }
  return glyphs_[key] = Rasterize(index, size, phase);
}

Glyph Font::Rasterize(unsigned index, int size, int phase) {
  const FT_Face face = face_->face;
  // Light hinting snaps only heights to the pixel grid, so the advances stay true.
  if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  FT_Outline_Embolden(&face->glyph->outline, std::lround(thickening_ * size * kSubpixelsPerPixel));
  FT_Outline_Translate(&face->glyph->outline, phase * kSubpixelsPerPixel / kPhases, 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  std::vector<uint8_t> coverage;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
    coverage.insert(coverage.end(), first, first + bitmap.width);
  }
  const Vec2 corner(face->glyph->bitmap_left, -face->glyph->bitmap_top);
  const Vec2 extent(bitmap.width, bitmap.rows);
  return atlas_.Add({corner.x, corner.y, extent.x, extent.y}, coverage);
}

}  // namespace skyhook
