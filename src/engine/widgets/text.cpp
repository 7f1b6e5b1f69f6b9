/*
 * Draws a string with a copy of the skin's label style, so its own font, size, alignment and
 * wrapping leave the shared skin unchanged. The surface passes on to the next widget as it came.
 */
#include "engine/widgets/text.h"

namespace skyhook {

void Text::Describe(Fields<Text>& fields) {
  fields.Include<Widget>();
  fields.Add("text", &Text::text);
  fields.Add("size", &Text::size);
  fields.Add("align", &Text::align);
  fields.Add("wrap", &Text::wrap);
  fields.Add("font", &Text::font);
}

void Text::Draw(const Painter& painter, Surface& surface) {
  GuiStyle style = GuiSkin::Base().label;
  style.font = font;
  style.fontSize = static_cast<int>(std::lround(size * painter.unit));
  style.alignment = align;
  style.wordWrap = wrap;
  painter.DrawText(surface.rect, text, style);
}

}  // namespace skyhook
