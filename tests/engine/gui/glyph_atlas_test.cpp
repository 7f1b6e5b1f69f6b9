/*
 * Checks which page of a glyph atlas each glyph lands on, and that the page's texture holds the
 * glyph's coverage where its part says. A test adds all its glyphs to one atlas, since the page
 * that a glyph gets depends on those added before it.
 */
#include "engine/gui/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace skyhook {
namespace {

/// A glyph of `side` pixels square whose coverage is all `alpha`.
Glyph AddSquare(GlyphAtlas& atlas, int side, uint8_t alpha = 200) {
  return atlas.Add({0, 0, static_cast<float>(side), static_cast<float>(side)},
                   std::vector<uint8_t>(static_cast<size_t>(side) * side, alpha));
}

/// The alpha that the page holds at the middle of the glyph's part, which is measured from the page's top left.
float AlphaInMiddle(const Glyph& glyph) {
  const Texture& page = *glyph.page;
  const Vec2 middle = (glyph.part.Position() + 0.5f * glyph.part.Size()) * page.Size();
  // Texture rows count from the bottom, so y is flipped: on a page 100 pixels high, 30 from the
  // top is row 69.
  return page.GetPixel(static_cast<int>(middle.x), page.Height() - 1 - static_cast<int>(middle.y)).a;
}

TEST(GlyphAtlasTest, SmallGlyphsShareASmallPageAndOneTooLargeForItBeginsALargePage) {
  GlyphAtlas atlas;
  const Glyph first = AddSquare(atlas, 20, 90);
  const Glyph second = AddSquare(atlas, 20, 160);
  EXPECT_EQ(first.page, second.page);
  EXPECT_EQ(first.page->Width(), GlyphAtlas::kPageSide);
  EXPECT_EQ(atlas.PixelCount(), GlyphAtlas::kPageSide * GlyphAtlas::kPageSide);

  const Glyph large = AddSquare(atlas, GlyphAtlas::kPageSide - 10, 230);
  const Glyph after = AddSquare(atlas, 20, 50);
  EXPECT_NE(large.page, first.page);
  EXPECT_EQ(large.page->Width(), GlyphAtlas::kLargePageSide);
  EXPECT_EQ(after.page, large.page);

  // Read only after the last glyph is in, so that one written over another would show by its
  // different coverage.
  for (const auto& [glyph, alpha] : {std::pair(first, 90), {second, 160}, {large, 230}, {after, 50}}) {
    EXPECT_NEAR(AlphaInMiddle(glyph), alpha / 255.0f, 1e-3f);
    EXPECT_LE(glyph.part.x + glyph.part.width, 1);
    EXPECT_LE(glyph.part.y + glyph.part.height, 1);
  }
}

TEST(GlyphAtlasTest, AFullPageIsLeftForANewOneOfTheUsualSide) {
  GlyphAtlas atlas;
  // Two of these across leave 8 pixels of the page's side, so four fill it two by two and the
  // fifth needs a new page.
  const int side = GlyphAtlas::kPageSide / 2 - 4;
  std::vector<Glyph> glyphs;
  for (int i = 0; i < 5; ++i) glyphs.push_back(AddSquare(atlas, side));
  EXPECT_EQ(glyphs[3].page, glyphs[0].page);
  EXPECT_NE(glyphs[4].page, glyphs[0].page);
  EXPECT_EQ(glyphs[4].page->Width(), GlyphAtlas::kPageSide);
  EXPECT_EQ(atlas.PixelCount(), 2 * GlyphAtlas::kPageSide * GlyphAtlas::kPageSide);
}

}  // namespace
}  // namespace skyhook
