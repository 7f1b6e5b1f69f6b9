#pragma once

#include <string>

#include "engine/widgets/widget.h"

namespace skyhook {

/// A text in the skin's label style. It shrinks rather than overflow its rectangle.
class Text : public Widget {
 public:
  static void Describe(Fields<Text>& fields);

  std::string text;
  float size = 24;  ///< in units
  Alignment align = Alignment::Center;
  bool wrap = true;
  Typeface font = Typeface::Display;

 private:
  void Draw(const Painter& painter, Surface& surface) override;
};

}  // namespace skyhook
