/*
 * Lays out short texts in given rectangles and checks the type size, the number of lines and the
 * place of the drawn glyphs. InkOf reduces a layout to the box around its glyphs, so placement can
 * be tested without knowing single letters. The last test turns to the font itself, which keeps
 * glyphs on texture pages and has to drop an old page when many sizes are asked for.
 */
#include "engine/gui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/gui/utf8.h"

namespace skyhook {
namespace {

constexpr std::string_view kSentence = "High-pressure carbonated syrup menaces the weary employees";

Rect Sized(Vec2 size) { return {10, 20, size.x, size.y}; }

/// The box around all that the text draws.
Rect InkOf(const TextLayout& layout) {
  // The bounds start inside out so that the first glyph replaces both. A layout without glyphs
  // would give a box of negative size.
  Vec2 low(1e9f);
  Vec2 high(-1e9f);
  for (const Glyph& glyph : layout.Glyphs()) {
    low = glm::min(low, glyph.rect.Position());
    high = glm::max(high, glyph.rect.Position() + glyph.rect.Size());
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST(TextLayoutTest, TextKeepsItsSizeInTheRectangleMeasuredForItAndShrinksInANarrowerOne) {
  for (int size : {9, 23, 37, 400}) {
    const GuiStyle style{.fontSize = size};
    const Vec2 measured = TextLayout::Measure("LANDED\nAt Home", style);
    EXPECT_EQ(TextLayout("LANDED\nAt Home", style, Sized(measured)).FontSize(), size);
    // The measured width is just enough: one unit less costs one step of type size, as from 400 to
    // 399.
    EXPECT_EQ(TextLayout("LANDED\nAt Home", style, Sized(measured - Vec2(1, 0))).FontSize(), size - 1);
  }
}

TEST(TextLayoutTest, InkStaysInsideEveryRectangle) {
  for (bool wrap : {false, true}) {
    for (Vec2 size : {Vec2(600, 30), Vec2(200, 200), Vec2(90, 400), Vec2(2000, 14), Vec2(9000, 500)}) {
      const GuiStyle style{.fontSize = 300, .wordWrap = wrap};
      const Rect ink = InkOf(TextLayout(kSentence, style, Sized(size)));
      const Rect allowed = Sized(size).Inset(-3, -3);  // a glyph's picture has a clear rim
      EXPECT_TRUE(allowed.Contains(ink.Position()) && allowed.Contains(ink.Position() + ink.Size()))
          << size.x << " x " << size.y << (wrap ? " wrapped" : "");
    }
  }
}

TEST(TextLayoutTest, WrapsAtBlanksAndShrinksRatherThanSplitAWord) {
  const GuiStyle style{.font = Typeface::Teletype, .fontSize = 40, .wordWrap = true};
  // The cases count widths in letters of this typeface, so they rely on its glyphs being equally
  // wide.
  const float column = TextLayout::Measure("x", style).x;
  // Eight letters in four columns halve the size from 40 to 20, and ten characters in nine columns
  // give 40 * 9 / 10 = 36. Blanks at a break take no width, and an empty line or an empty text
  // still counts as a line. The 90 letters in 30 columns do not shrink: they split into three
  // lines at full size.
  const struct {
    std::string text;
    float columns;
    int lines;
    int fontSize;
  } cases[] = {
      {"aaa bbb ccc", 7, 2, 40},  {"aaa    bbb", 3, 2, 40},          {"aaa\n\nbbb\n", 3, 4, 40},
      {"aaaaaaaa bb", 4, 2, 20},  {"aaaaa bbbb", 9, 1, 36},          {"", 3, 1, 40},
      {"aaa  \nbbb c", 3, 3, 40}, {std::string(90, 'x'), 30, 3, 40},
  };
  for (const auto& expected : cases) {
    const TextLayout layout(expected.text, style, Sized({expected.columns * column, 1000}));
    EXPECT_EQ(layout.LineCount(), expected.lines) << expected.text;
    EXPECT_EQ(layout.FontSize(), expected.fontSize) << expected.text;
  }
}

TEST(TextLayoutTest, AlignsCapitalsToTheRectangle) {
  const Rect rect{100, 200, 400, 300};
  const auto ink = [&](Alignment alignment) {
    return InkOf(TextLayout("HUH", {.fontSize = 20, .alignment = alignment}, rect));
  };
  EXPECT_NEAR(ink(Alignment::Center).Center().x, rect.Center().x, 1);
  EXPECT_NEAR(ink(Alignment::Center).Center().y, rect.Center().y, 1);
  EXPECT_NEAR(ink(Alignment::TopRight).XMax(), rect.XMax(), 2);
  EXPECT_NEAR(ink(Alignment::TopRight).y, rect.y, 6);
  EXPECT_NEAR(ink(Alignment::BottomLeft).x, rect.x, 2);
  EXPECT_NEAR(ink(Alignment::BottomLeft).YMax(), rect.YMax(), 6);
}

TEST(TextLayoutTest, BrokenTextAndMissingCharactersShowAMark) {
  EXPECT_EQ(Utf8::Decode("a\xC3\xA9\xE2\x82\xAC"), U"a\u00E9\u20AC");
  // One mark stands for a whole broken sequence. The cut-off E2 82 gives a single mark and keeps
  // the z behind it, and the overlong C0 8A gives one mark too.
  EXPECT_EQ(Utf8::Decode("\x80 \xE2\x82z \xC0\x8A \xFF \xF0"), U"\uFFFD \uFFFDz \uFFFD \uFFFD \uFFFD");
  const Rect rect{0, 0, 500, 100};
  EXPECT_EQ(InkOf(TextLayout("\xFF\xE6\x97\xA5", {}, rect)), InkOf(TextLayout("??", {}, rect)));
}

TEST(FontTest, LetsGoOfOldGlyphsWhenAskedForEverySize) {
  Font& font = Font::Of(Typeface::Display);
  const std::weak_ptr<Texture> firstPage = font.GlyphAt('W', 20, {0, 0}).page;
  // A weak pointer keeps nothing alive, so the page is still there because the font holds it.
  EXPECT_FALSE(firstPage.expired());
  // A hundred sizes of four wide letters make 400 glyphs, enough to push out the first page.
  for (int size = 150; size < 250; ++size) {
    for (char letter : std::string_view("WMOQ")) font.GlyphAt(letter, size, {0, 0});
  }
  EXPECT_TRUE(firstPage.expired());
  EXPECT_TRUE(font.GlyphAt('W', 20, {0, 0}).page);
}

}  // namespace
}  // namespace skyhook
