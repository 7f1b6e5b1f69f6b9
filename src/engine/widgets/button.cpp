/*
 * Emits `onClick` in each frame in which the control reports a click, and has the painter draw its
 * face.
 */
#include "engine/widgets/button.h"

namespace skyhook {

void Button::Describe(Fields<Button>& fields) {
  fields.Include<Control>();
  fields.Add("covered", &Button::covered);
}

void Button::OnFrame() {
  if (WasClicked()) onClick.Emit();
}

Rect Button::DrawControl(const Painter& painter, const Rect& rect) {
  return painter.DrawBackdrop(rect, GuiSkin::Base().button, State(), covered);
}

}  // namespace skyhook
