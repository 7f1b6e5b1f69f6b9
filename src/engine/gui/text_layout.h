#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/font.h"

namespace skyhook {

/// A text broken into lines and aligned in a rectangle, at the largest size up to the style's at which it fits.
class TextLayout {
 public:
  TextLayout(std::string_view text, const GuiStyle& style, const Rect& rect);

  /// The pixels that the text takes at the style's size, broken only at its own line breaks.
  static Vec2 Measure(std::string_view text, const GuiStyle& style);

  int FontSize() const { return fontSize_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  Rect Bounds() const;
  std::vector<Glyph> Glyphs() const;

 private:
  struct Line {
    size_t begin;
    size_t end;
    float width;  ///< in ems
  };

  /// Breaks the text for a font size and tells whether it fits.
  bool Arrange(int fontSize, bool wrap);
  void ArrangeLargest(int upTo, bool wrap);
  Line TakeLine(size_t begin, float maxWidth) const;

  /// The ems from the pen after the character before `index` to the pen after the one at `index`.
  float Step(size_t index, size_t lineBegin) const;
  Vec2 Extent() const;

  Font& font_;
  std::u32string text_;
  Rect rect_;
  Alignment alignment_;
  int fontSize_ = 0;
  std::vector<Line> lines_;
};

}  // namespace skyhook
