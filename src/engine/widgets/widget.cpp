/*
 * Paint claims the pointer if asked to, then has Draw work in the widget's colour. Control wraps
 * its own DrawControl in that step to add the disabled shade.
 */
#include "engine/widgets/widget.h"

namespace skyhook {

void Widget::Describe(Fields<Widget>& fields) {
  fields.Add("color", &Widget::color);
  fields.Add("catchesPointer", &Widget::catchesPointer);
}

void Widget::Paint(Surface& surface) {
  if (catchesPointer) {
    const Control* control = Object().GetComponentInParents<Control>();
    surface.painter.CatchPointer(surface.rect, {control ? control->GetHandle() : GetHandle()});
  }
  Draw(surface.painter.Tinted(color), surface);
}

void Control::Describe(Fields<Control>& fields) {
  fields.Include<Widget>();
  fields.Add("interactable", &Control::interactable);
}

void Control::Draw(const Painter& painter, Surface& surface) {
  const Color shade = interactable ? kWhite : GuiSkin::Base().disabledTint;
  // The surface keeps the shade but not the control's own colour, so a caption greys out with its
  // button without taking on the button's colour.
  surface = {surface.painter.Tinted(shade), DrawControl(painter.Tinted(shade), surface.rect)};
}

}  // namespace skyhook
