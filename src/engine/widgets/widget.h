#pragma once

#include "engine/gui/painter.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Something that a `Canvas` draws in its object's rectangle. An object may carry several: they are drawn in the order
/// of the components, each in the room that the one before has left, so a `Text` after a `Button` is its caption.
class Widget : public Component {
 public:
  static void Describe(Fields<Widget>& fields);

  /// Where the next widget of the object is drawn.
  struct Surface {
    Painter painter;
    Rect rect;  ///< in pixels
  };

  void Paint(Surface& surface);

  Color color = kWhite;

  /// Whether the rectangle takes the pointer from what lies behind it, for the nearest `Control` at or above it.
  bool catchesPointer = false;

 private:
  /// `painter` carries the widget's colour. The widget may narrow `surface` for those that follow it.
  virtual void Draw(const Painter& painter, Surface& surface) = 0;
};

/// A widget that the pointer operates.
class Control : public Widget {
 public:
  static void Describe(Fields<Control>& fields);

  /// A control that is not interactable is greyed out, along with its caption and its children.
  bool interactable = true;

 protected:
  Control() { catchesPointer = true; }

  ControlId Id() const { return {GetHandle()}; }
  ControlState State() const { return interactable ? GuiPointer::StateOf(Id()) : ControlState::Normal; }
  bool WasClicked() const { return interactable && GuiPointer::Clicked(Id()); }

 private:
  void Draw(const Painter& painter, Surface& surface) final;

  /// Returns the room left for the widgets that follow.
  virtual Rect DrawControl(const Painter& painter, const Rect& rect) = 0;
};

}  // namespace skyhook
