#include "engine/gui/painter.h"

#include <algorithm>
#include <array>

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

void DrawSliced(const Painter& painter, const Rect& rect, const Asset<Texture>& picture, const GuiFace& face) {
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
      painter.DrawPicture(slice(onScreen), picture, slice(inPicture));
    }
  }
}

void DrawGlyphs(Painter painter, const std::vector<Glyph>& glyphs, Color color, float drop) {
  painter.tint = color;
  for (const Glyph& glyph : glyphs) painter.DrawPicture(glyph.rect.Moved(0, drop), glyph.page, glyph.part);
}

}  // namespace

float Painter::ScreenUnit() { return std::min(Screen::Width(), Screen::Height()) / kUnitsInShorterSide; }

void Painter::DrawPicture(const Rect& rect, const Asset<Texture>& texture, const Rect& part) const {
  if (tint.a <= 0 || rect.width == 0 || rect.height == 0) return;
  OverlayQuad quad{.corners = CornersOf(rect), .uvs = CornersOf(part), .color = tint, .texture = texture};
  for (Vec2& corner : quad.corners) corner = matrix.Apply(corner);
  // Clamped, because a coordinate that rounding has pushed beyond 1 would make the picture repeat.
  for (Vec2& uv : quad.uvs) uv = {Clamp01(uv.x), Clamp01(1 - uv.y)};
  DrawList::AddQuad(depth, std::move(quad));
}

void Painter::DrawFace(const Rect& rect, const GuiFace& face) const {
  if (!face.picture || rect.width <= 0 || rect.height <= 0) return;
  if (!face.edge) return DrawSliced(*this, rect, face.picture, face);

  Painter layer = *this;
  layer.tint = kWhite.WithAlpha(tint.a);
  DrawSliced(layer, rect, face.picture, face);
  layer.tint = EdgeLight(face.glow, tint);
  DrawSliced(layer, rect, face.edge, face);
}

Rect Painter::DrawBackdrop(const Rect& rect, const GuiStyle& style, ControlState state) const {
  DrawFace(rect, style.FaceFor(state));
  return Padded(rect, style).Moved(0, state == ControlState::Pressed ? kPressedSinkUnits * unit : 0);
}

Rect Painter::Padded(const Rect& rect, const GuiStyle& style) const {
  const Vec2 padding = glm::min(style.padding * unit, rect.Size() * kMaxPaddingFraction);
  return rect.Inset(padding.x, padding.y);
}

Rect Painter::DrawText(const Rect& rect, std::string_view text, const GuiStyle& style) const {
  const TextLayout layout(text, style, rect);
  const Color ink = tint * style.textColor;
  if (text.empty() || ink.a <= 0) return layout.Bounds();

  const std::vector<Glyph> glyphs = layout.Glyphs();
  const float shadowDrop = std::max(1.0f, std::round(layout.FontSize() * kShadowDropEms));
  // The shadow fades much faster than the text, or it would show through and darken it.
  DrawGlyphs(*this, glyphs, style.shadowColor * kWhite.WithAlpha(ink.a * ink.a * ink.a), shadowDrop);
  DrawGlyphs(*this, glyphs, Softened(ink), 0);
  DrawList::AddText(depth, {std::string(text), BoundsOf(layout.Bounds(), matrix), ink});
  return layout.Bounds();
}

Rect FitPicture(const Texture& picture, const Rect& room) {
  return Rect::Around(room.Center(), FitAspect(static_cast<float>(picture.Width()) / picture.Height(), room.Size()));
}

}  // namespace skyhook
