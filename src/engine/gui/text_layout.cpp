#include "engine/gui/text_layout.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/gui/frame_cache.h"
#include "engine/gui/utf8.h"

namespace skyhook {
namespace {

constexpr float kLineHeightEms = 1.16f;

/// A line's box is taller than its letters, so a text may stick out of its rectangle by the difference.
constexpr float kSpareHeightEms = kLineHeightEms - 1;

/// Lets a text fit the rectangle that was measured for it, whatever the rounding.
constexpr float kTolerancePixels = 0.05f;

/// Lines that only just overflow read better a little smaller than with a word hanging below them.
constexpr float kShrinkBeforeWrapping = 0.85f;

/// A longer run without blanks is data rather than a word, and may be broken anywhere.
constexpr size_t kLongestWord = 24;

constexpr float kEndless = std::numeric_limits<float>::max();

/// All that the size of a text depends on.
struct MeasureKey {
  std::string text;
  Typeface font;
  int fontSize;
  bool operator==(const MeasureKey&) const = default;

  struct Hash {
    size_t operator()(const MeasureKey& key) const { return std::hash<std::string>{}(key.text) * 31 + key.fontSize; }
  };
};

std::u32string Printable(std::string_view text) {
  std::u32string characters = Utf8::Decode(text);
  std::erase(characters, U'\r');
  std::ranges::replace_if(
      characters, [](char32_t character) { return character == U'\t' || character == U'\u00A0'; }, U' ');
  return characters;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const GuiStyle& style, const Rect& rect)
    : font_(Font::Of(style.font)), text_(Printable(text)), rect_(rect), alignment_(style.alignment) {
  const int wanted = std::max(style.fontSize, 1);
  ArrangeLargest(wanted, false);
  if (style.wordWrap && fontSize_ < wanted * kShrinkBeforeWrapping) ArrangeLargest(wanted, true);
}

Vec2 TextLayout::Measure(std::string_view text, const GuiStyle& style) {
  // With room without end neither the alignment nor the wrapping changes the size.
  static FrameCache<MeasureKey, Vec2, MeasureKey::Hash> measured;
  // Filled in place, so that finding a text makes no copy of it.
  static MeasureKey key;
  key.text.assign(text);
  key.font = style.font;
  key.fontSize = style.fontSize;
  return measured.Find(key, [&] { return TextLayout(text, style, {0, 0, kEndless, kEndless}).Extent(); });
}

Rect TextLayout::Bounds() const { return Align(Extent(), rect_, alignment_); }

std::vector<Glyph> TextLayout::Glyphs() const {
  std::vector<Glyph> glyphs;
  glyphs.reserve(text_.size());
  const Rect bounds = Bounds();
  // Most of the game's text is in capitals, so it is the capitals that sit in the middle of a line.
  float baseline = bounds.y + (kLineHeightEms + font_.CapHeight()) / 2 * fontSize_;
  for (const Line& line : lines_) {
    float pen = std::round(bounds.x + (bounds.width - line.width * fontSize_) * FractionsOf(alignment_).x);
    for (size_t i = line.begin; i < line.end; ++i) {
      pen += Step(i, line.begin) * fontSize_;
      const Vec2 origin(pen - font_.Advance(text_[i]) * fontSize_, std::round(baseline));
      if (Glyph glyph = font_.GlyphAt(text_[i], fontSize_, origin); glyph.page) glyphs.push_back(std::move(glyph));
    }
    baseline += kLineHeightEms * fontSize_;
  }
  return glyphs;
}

bool TextLayout::Arrange(int fontSize, bool wrap) {
  fontSize_ = fontSize;
  lines_.clear();
  const float maxWidth = wrap ? (rect_.width + kTolerancePixels) / fontSize : kEndless;
  for (size_t begin = 0; begin <= text_.size();) {
    const size_t end = lines_.emplace_back(TakeLine(begin, maxWidth)).end;
    const size_t next = std::min(text_.find_first_not_of(U' ', end), text_.size());
    const bool endsParagraph = next == text_.size() || text_[next] == U'\n';
    begin = endsParagraph ? next + 1 : next;
  }
  const Vec2 needed = Extent() - Vec2(0, kSpareHeightEms * fontSize) - kTolerancePixels;
  return needed.x <= rect_.width && needed.y <= rect_.height;
}

void TextLayout::ArrangeLargest(int upTo, bool wrap) {
  if (Arrange(upTo, wrap)) return;
  int fitting = 1;
  int overflowing = upTo;
  while (overflowing - fitting > 1) {
    const int middle = (fitting + overflowing) / 2;
    (Arrange(middle, wrap) ? fitting : overflowing) = middle;
  }
  Arrange(fitting, wrap);
}

TextLayout::Line TextLayout::TakeLine(size_t begin, float maxWidth) const {
  Line line{begin, begin, 0};
  std::optional<Line> upToLastWord;
  for (; line.end < text_.size() && text_[line.end] != U'\n'; ++line.end) {
    const bool blank = text_[line.end] == U' ';
    if (blank && line.end > begin && text_[line.end - 1] != U' ') upToLastWord = line;
    const float width = line.width + Step(line.end, begin);
    if (width > maxWidth) {
      if (upToLastWord) return *upToLastWord;
      if (line.end - begin >= kLongestWord) return line;
    }
    line.width = width;
  }
  return line;
}

float TextLayout::Step(size_t index, size_t lineBegin) const {
  return font_.Advance(text_[index]) + (index > lineBegin ? font_.Kerning(text_[index - 1], text_[index]) : 0);
}

Vec2 TextLayout::Extent() const {
  const float width = std::ranges::max(lines_, {}, &Line::width).width;
  return Vec2(width, lines_.size() * kLineHeightEms) * static_cast<float>(fontSize_);
}

}  // namespace skyhook
