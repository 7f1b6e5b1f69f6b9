/*
 * Draws a sprite, a sprite with kept corners, or one of the skin's looks. Draw picks the case, and
 * FilledPart cuts the area in all of them, so a partial fill works the same for each. Only the
 * look case can change the rectangle that the object's next widget receives.
 */
#include "engine/widgets/image.h"

namespace skyhook {

void Image::Describe(Fields<Image>& fields) {
  fields.Include<Widget>();
  fields.Add("sprite", &Image::sprite);
  fields.Add("preserveAspect", &Image::preserveAspect);
  fields.Add("border", &Image::border);
  fields.Add("look", &Image::look);
  fields.Add("fillAmount", &Image::fillAmount);
  fields.Add("fillFrom", &Image::fillFrom);
}

void Image::Draw(const Painter& painter, Surface& surface) {
  if (!sprite) {
    surface.rect = DrawLook(painter, surface.rect);
  } else if (border > 0) {
    // A bordered sprite stretches to the rectangle, so `preserveAspect` has no effect here.
    painter.DrawFace(FilledPart(surface.rect), {.picture = sprite, .edge = nullptr, .border = border});
  } else {
    const Rect rect = preserveAspect ? FitPicture(*sprite, surface.rect) : surface.rect;
    // The unit square is cut like the rectangle, so the picture is cropped and not squeezed: a
    // quarter filled from the left shows the picture's left quarter.
    painter.DrawPicture(FilledPart(rect), sprite, FilledPart({0, 0, 1, 1}));
  }
}

Rect Image::DrawLook(const Painter& painter, const Rect& rect) const {
  const GuiSkin& skin = GuiSkin::Base();
  const Rect filled = FilledPart(rect);
  switch (look) {
    case Look::Panel: return painter.DrawBackdrop(filled, skin.box);
    case Look::Button: return painter.DrawBackdrop(filled, skin.button);
    case Look::Highlight: painter.DrawFace(filled, skin.highlight); break;
    case Look::Groove: painter.DrawFace(filled, skin.groove); break;
    case Look::Bar: painter.DrawFace(filled, skin.bar); break;
    case Look::Plain: painter.DrawPicture(filled, nullptr); break;
  }
  // These looks have no padding, so the next widget gets the whole rectangle even when only a part
  // is filled.
  return rect;
}

Rect Image::FilledPart(const Rect& whole) const {
  const bool horizontal = fillFrom == Side::Left || fillFrom == Side::Right;
  const bool fromOrigin = fillFrom == Side::Left || fillFrom == Side::Top;
  const Vec2 share = horizontal ? Vec2(Clamp01(fillAmount), 1) : Vec2(1, Clamp01(fillAmount));
  // A width of 200 filled to 0.25 from the right gives 50, starting 150 in.
  return Align(whole.Size() * share, whole, fromOrigin ? Alignment::TopLeft : Alignment::BottomRight);
}

}  // namespace skyhook
