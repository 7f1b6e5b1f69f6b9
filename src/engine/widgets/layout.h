#pragma once

#include <optional>

#include "engine/gui/alignment.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Places its object within the parent's rectangle; an object without anchors fills that. Lengths are in canvas units,
/// and y grows downwards.
class Anchors : public Component {
 public:
  static void Describe(Fields<Anchors>& fields);

  Rect Place(const Rect& parent, float unit) const;

  Rect area{0, 0, 1, 1};         ///< in fractions of the parent
  std::optional<Rect> portrait;  ///< takes the place of `area` on a tall screen
  Vec2 margin{0};                ///< kept clear inside the area
  Vec2 size{0};                  ///< no more than the area holds; 0 fills it along that axis
  Alignment at = Alignment::Center;
  Vec2 offset{0};
};

/// Gives its object's rectangle a fixed shape, about the point at which the object is anchored.
class AspectFitter : public Component {
 public:
  enum class Mode { FitInside, WidthControlsHeight, HeightControlsWidth };

  static void Describe(Fields<AspectFitter>& fields);

  Rect Fit(const Rect& rect) const;

  Mode mode = Mode::FitInside;
  float aspect = 1;  ///< width over height
};

ENUM_NAMES(AspectFitter::Mode, FitInside, WidthControlsHeight, HeightControlsWidth)

/// Deals its object's rectangle out to the active children, row by row. Each child is anchored within its cell.
class GridLayout : public Component {
 public:
  static void Describe(Fields<GridLayout>& fields);

  Rect Cell(int index, int count, const Rect& rect, float unit) const;

  int columns = 1;
  std::optional<int> portraitColumns;
  Vec2 spacing{12};
  Vec2 cellSize{0};                  ///< the largest, in units; 0 fills the grid along that axis
  std::optional<float> cellAspect;   ///< width over height
  Alignment at = Alignment::Center;  ///< where cells that do not fill the grid sit
};

}  // namespace skyhook
