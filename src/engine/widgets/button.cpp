#include "engine/widgets/button.h"

namespace skyhook {

void Button::Describe(Fields<Button>& fields) {
  fields.Include<Control>();
  fields.Add("invisible", &Button::invisible);
}

void Button::OnFrame() {
  if (WasClicked()) onClick.Emit();
}

Rect Button::DrawControl(const Painter& painter, const Rect& rect) {
  return invisible ? rect : painter.DrawBackdrop(rect, GuiSkin::Base().button, State());
}

}  // namespace skyhook
