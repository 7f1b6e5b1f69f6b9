#include "engine/gui/painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/gui/frame_cache.h"
#include "engine/gui/text_layout.h"
#include "engine/platform/screen.h"

namespace skyhook {
namespace {

constexpr float kUnitsInShorterSide = 600;
constexpr float kMaxPaddingFraction = 0.14f;  // of the rectangle, on each side
constexpr float kPressedSinkUnits = 1.5f;
constexpr float kShadowDropEms = 0.065f;
constexpr float kWhiteInPureColors = 0.25f;

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.Position(), Vec2(rect.XMax(), rect.y), Vec2(rect.XMax(), rect.YMax()), Vec2(rect.x, rect.YMax())};
}

Rect Between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

Rect BoundsOf(const Rect& rect, const GuiMatrix& matrix) {
  Vec2 low = matrix.Apply(rect.Position());
  Vec2 high = low;
  for (Vec2 corner : CornersOf(rect)) {
    low = glm::min(low, matrix.Apply(corner));
    high = glm::max(high, matrix.Apply(corner));
  }
  return Between(low, high);
}

/// A rectangle mixed into `seed`. The cache below is asked a few dozen times a frame, and the standard hash of a
/// float is a call into the library; adding 0 makes -0 hash as 0, which it equals.
size_t HashOf(const Rect& rect, size_t seed) {
  size_t hash = seed;
  for (float edge : {rect.x, rect.y, rect.width, rect.height}) hash = hash * 31 + std::bit_cast<uint32_t>(edge + 0.0f);
  return hash;
}

/// Pure red, green or blue glares on a dark ground and is hard to read, so text and edges get a little white mixed in.
Color Softened(Color color) {
  const float floor = kWhiteInPureColors * std::max({color.r, color.g, color.b});
  return {std::max(color.r, floor), std::max(color.g, floor), std::max(color.b, floor), color.a};
}

/// Multiplying would spoil a tint (cyan light under yellow is green), so the glow gives way as the tint leaves white.
Color EdgeLight(Color glow, Color tint) {
  const float departureFromWhite = 1 - std::min({tint.r, tint.g, tint.b});
  return Lerp(glow, kWhite, 2 * departureFromWhite) * Softened(tint);
}

/// The quad that `Painter::DrawPicture` hands over.
OverlayQuad QuadOf(const GuiMatrix& matrix, const Rect& rect, const Rect& part, Color color) {
  // Clamped, because a coordinate that rounding has pushed beyond 1 would make the picture repeat.
  const auto uv = [](Vec2 point) { return Vec2(Clamp01(point.x), Clamp01(1 - point.y)); };
  // The matrix's columns are where it takes the rectangle's unit edges.
  return {.origin = matrix.Apply(rect.Position()),
          .across = matrix.linear[0] * rect.width,
          .down = matrix.linear[1] * rect.height,
          .uvAtOrigin = uv(part.Position()),
          .uvOpposite = uv(part.Position() + part.Size()),
          .color = color};
}

/// Draws a face cut into its nine slices, or the eight round its middle where it is `hollow`. Like a text's quads, the
/// slices cost less to work out again than to keep for the next frame.
void DrawSliced(const Painter& painter, const Rect& rect, const Asset<Texture>& picture, const GuiFace& face,
                bool hollow) {
  if (painter.tint.a <= 0) return;
  // The corners shrink where two of them would not fit side by side.
  const float cornerInside = std::max(face.border - face.overhang, 1.0f);
  const float scale =
      std::min(painter.unit / GuiFace::kPicturePixelsPerUnit, std::min(rect.width, rect.height) / (2 * cornerInside));

  const Vec2 low = glm::round(rect.Position()) - face.overhang * scale;
  const Vec2 high = glm::round(rect.Position() + rect.Size()) + face.overhang * scale;
  const Vec2 corner = glm::min(Vec2(face.border * scale), (high - low) / 2.0f);
  const Vec2 cut = face.border / picture->Size();
  const std::array<Vec2, 4> onScreen = {low, low + corner, high - corner, high};
  const std::array<Vec2, 4> inPicture = {Vec2(0), cut, 1.0f - cut, Vec2(1)};

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto slice = [&](const std::array<Vec2, 4>& lines) {
        return Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
      };
      if (hollow && row == 1 && column == 1) continue;
      const Rect part = slice(onScreen);
      if (part.width == 0 || part.height == 0) continue;
      DrawList::AddQuad(painter.depth, QuadOf(painter.matrix, part, slice(inPicture), painter.tint), picture);
    }
  }
}

/// A text as it is drawn in its rectangle.
struct LaidOutText {
  Rect bounds;
  int fontSize = 0;
  std::vector<Glyph> glyphs;  ///< those that show something
};

/// The GUI draws most of its texts frame after frame in the same place and style, and laying one out is the better
/// part of drawing it.
class LaidOutTexts {
 public:
  LaidOutText& Find(std::string_view text, const GuiStyle& style, const Rect& rect) {
    // Filled in place, so that finding a text makes no copy of it.
    key_.text.assign(text);
    key_.font = style.font;
    key_.fontSize = style.fontSize;
    key_.alignment = style.alignment;
    key_.wordWrap = style.wordWrap;
    key_.rect = rect;
    return cache_.Find(key_, [&] {
      const TextLayout layout(text, style, rect);
      LaidOutText laidOut{.bounds = layout.Bounds(), .fontSize = layout.FontSize(), .glyphs = layout.Glyphs()};
      std::erase_if(laidOut.glyphs, [](const Glyph& glyph) { return glyph.rect.width == 0 || glyph.rect.height == 0; });
      return laidOut;
    });
  }

 private:
  /// All that the layout depends on.
  struct Key {
    std::string text;
    Typeface font{};
    int fontSize = 0;
    Alignment alignment{};
    bool wordWrap = false;
    Rect rect;
    bool operator==(const Key&) const = default;
  };

  struct Hash {
    size_t operator()(const Key& key) const {
      return HashOf(key.rect, std::hash<std::string>{}(key.text) * 31 + static_cast<size_t>(key.fontSize));
    }
  };

  Key key_;
  FrameCache<Key, LaidOutText, Hash> cache_;
};

// Working the quads out again each time costs less than keeping them would: by the next frame the graphics driver has
// pushed whatever was kept out of the processor's caches, and a quad takes twice the memory of its glyph.
void DrawGlyphs(int depth, const std::vector<Glyph>& glyphs, const GuiMatrix& matrix, float drop, Color color) {
  if (color.a <= 0) return;
  for (const Glyph& glyph : glyphs) {
    DrawList::AddQuad(depth, QuadOf(matrix, glyph.rect.Moved(0, drop), glyph.part, color), glyph.page);
  }
}

}  // namespace

float Painter::ScreenUnit() { return std::min(Screen::Width(), Screen::Height()) / kUnitsInShorterSide; }

void Painter::DrawPicture(const Rect& rect, const Asset<Texture>& texture, const Rect& part) const {
  if (tint.a <= 0 || rect.width == 0 || rect.height == 0) return;
  DrawList::AddQuad(depth, QuadOf(matrix, rect, part, tint), texture);
}

void Painter::DrawFace(const Rect& rect, const GuiFace& face, bool covered) const {
  if (!face.picture || rect.width <= 0 || rect.height <= 0) return;
  const bool hollow = face.hollow || covered;
  if (!face.edge) return DrawSliced(*this, rect, face.picture, face, hollow);

  Painter layer = *this;
  layer.tint = kWhite.WithAlpha(tint.a);
  DrawSliced(layer, rect, face.picture, face, hollow);
  layer.tint = EdgeLight(face.glow, tint);
  DrawSliced(layer, rect, face.edge, face, hollow);
}

Rect Painter::DrawBackdrop(const Rect& rect, const GuiStyle& style, ControlState state, bool covered) const {
  DrawFace(rect, style.FaceFor(state), covered);
  return Padded(rect, style).Moved(0, state == ControlState::Pressed ? kPressedSinkUnits * unit : 0);
}

Rect Painter::Padded(const Rect& rect, const GuiStyle& style) const {
  const Vec2 padding = glm::min(style.padding * unit, rect.Size() * kMaxPaddingFraction);
  return rect.Inset(padding.x, padding.y);
}

Rect Painter::DrawText(const Rect& rect, std::string_view text, const GuiStyle& style) const {
  static LaidOutTexts laidOut;
  const Color ink = tint * style.textColor;
  if (text.empty()) return TextLayout(text, style, rect).Bounds();

  // A text that has faded out is still measured, as often as it is drawn.
  const LaidOutText& layout = laidOut.Find(text, style, rect);
  if (ink.a <= 0) return layout.bounds;
  const float shadowDrop = std::max(1.0f, std::round(layout.fontSize * kShadowDropEms));
  // The shadow fades much faster than the text, or it would show through and darken it.
  DrawGlyphs(depth, layout.glyphs, matrix, shadowDrop, style.shadowColor * kWhite.WithAlpha(ink.a * ink.a * ink.a));
  DrawGlyphs(depth, layout.glyphs, matrix, 0, Softened(ink));
  DrawList::AddText(depth, {std::string(text), BoundsOf(layout.bounds, matrix), ink});
  return layout.bounds;
}

Rect FitPicture(const Texture& picture, const Rect& room) {
  return Rect::Around(room.Center(), FitAspect(static_cast<float>(picture.Width()) / picture.Height(), room.Size()));
}

}  // namespace skyhook
