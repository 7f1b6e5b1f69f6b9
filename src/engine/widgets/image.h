#pragma once

#include "engine/widgets/widget.h"

namespace skyhook {

/// A picture, one of the skin's backdrops, or with neither a plain rectangle of its colour.
class Image : public Widget {
 public:
  enum class Look { Plain, Panel, Button, Highlight, Groove, Bar };
  enum class Side { Left, Right, Top, Bottom };

  static void Describe(Fields<Image>& fields);

  Asset<Texture> sprite;
  bool preserveAspect = false;

  /// Above 0, the sprite's corners of this many pixels keep their shape while the rest stretches.
  float border = 0;

  /// The backdrop to draw while there is no sprite. A panel or button pads the widgets after it.
  Look look = Look::Plain;

  /// The fraction that shows, from the side `fillFrom`.
  float fillAmount = 1;
  Side fillFrom = Side::Left;

 private:
  void Draw(const Painter& painter, Surface& surface) override;
  Rect DrawLook(const Painter& painter, const Rect& rect) const;
  Rect FilledPart(const Rect& whole) const;
};

ENUM_NAMES(Image::Look, Plain, Panel, Button, Highlight, Groove, Bar)
ENUM_NAMES(Image::Side, Left, Right, Top, Bottom)

}  // namespace skyhook
