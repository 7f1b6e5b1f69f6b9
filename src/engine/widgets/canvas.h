#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Covers the screen and draws the widgets at and below its object, behind the immediate-mode GUI: parents before
/// their children, and children in order. An object's local scale and its turn about z act about its middle.
class Canvas : public Component {
 public:
  static void Describe(Fields<Canvas>& fields) { fields.Add("sortOrder", &Canvas::sortOrder); }

  /// A canvas with a higher order is drawn on top.
  int sortOrder = 0;

 private:
  void OnGui() override;
};

/// Sets the size of a unit for the canvas on its object. Without one, the screen's shorter side is 600 units long.
class CanvasScaler : public Component {
 public:
  static void Describe(Fields<CanvasScaler>& fields);

  float PixelsPerUnit() const;

  /// The screen size at which a unit is a pixel.
  Vec2 referenceResolution{600, 600};

  /// At 0 the screen's width decides, at 1 its height.
  float match = 1;
};

}  // namespace skyhook
