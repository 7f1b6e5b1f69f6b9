/*
 * Works out rectangles in pixels from lengths in canvas units: an object's place in its parent,
 * its fixed shape and its cell in a grid. `unit` is the number of pixels in a unit. Nothing is
 * stored between calls, so each result follows the present fields and screen orientation.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/platform/screen.h"

namespace skyhook {
namespace {

/// `wanted`, but no more than `room`, and all of it along an axis where nothing is wanted.
Vec2 SizeWithin(Vec2 wanted, Vec2 room) {
  // Margins or gaps larger than the rectangle leave negative room, which counts as none.
  room = glm::max(room, Vec2(0));
  return {wanted.x > 0 ? std::min(wanted.x, room.x) : room.x, wanted.y > 0 ? std::min(wanted.y, room.y) : room.y};
}

template <class Value>
Value ForOrientation(const Value& usual, const std::optional<Value>& portrait) {
  return Screen::IsPortrait() ? portrait.value_or(usual) : usual;
}

}  // namespace

void Anchors::Describe(Fields<Anchors>& fields) {
  fields.Add("area", &Anchors::area);
  fields.Add("portrait", &Anchors::portrait);
  fields.Add("margin", &Anchors::margin);
  fields.Add("size", &Anchors::size);
  fields.Add("at", &Anchors::at);
  fields.Add("offset", &Anchors::offset);
}

Rect Anchors::Place(const Rect& parent, float unit) const {
  const Rect share = ForOrientation(area, portrait);
  const Vec2 corner = parent.Position() + parent.Size() * share.Position();
  const Vec2 extent = parent.Size() * share.Size();
  const Rect room = Rect{corner.x, corner.y, extent.x, extent.y}.Inset(margin.x * unit, margin.y * unit);
  // In a parent of 800 by 600 at unit 2, a margin of 10 leaves 760 by 560, and a size of {100, 0}
  // becomes 200 by 560. The offset comes after the limit, so it can push the object out of its
  // area.
  return Align(SizeWithin(size * unit, room.Size()), room, at).Moved(offset.x * unit, offset.y * unit);
}

void AspectFitter::Describe(Fields<AspectFitter>& fields) {
  fields.Add("mode", &AspectFitter::mode);
  fields.Add("aspect", &AspectFitter::aspect);
}

Rect AspectFitter::Fit(const Rect& rect) const {
  // Such a shape is ignored, which also keeps the division below from meeting zero.
  if (aspect <= 0) return rect;
  Vec2 size = FitAspect(aspect, rect.Size());
  // Here the result may outgrow the rectangle: 200 by 100 with an aspect of 1 becomes 200 by 200.
  if (mode == Mode::WidthControlsHeight) size = {rect.width, rect.width / aspect};
  if (mode == Mode::HeightControlsWidth) size = {rect.height * aspect, rect.height};
  const Anchors* anchors = GetComponent<Anchors>();
  return Align(size, rect, anchors ? anchors->at : Alignment::Center);
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
  fields.Add("columns", &GridLayout::columns);
  fields.Add("portraitColumns", &GridLayout::portraitColumns);
  fields.Add("spacing", &GridLayout::spacing);
  fields.Add("cellSize", &GridLayout::cellSize);
  fields.Add("cellAspect", &GridLayout::cellAspect);
  fields.Add("at", &GridLayout::at);
}

Rect GridLayout::Cell(int index, int count, const Rect& rect, float unit) const {
  const int across = std::max(ForOrientation(columns, portraitColumns), 1);
  // The division rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  const Vec2 shape(across, (count + across - 1) / across);
  const Vec2 gap = spacing * unit;
  const Vec2 allGaps = gap * (shape - 1.0f);

  // Gaps come off before the room is shared: a width of 324 with 3 columns and gaps of 12 leaves
  // cells of 100.
  Vec2 cell = SizeWithin(cellSize * unit, (rect.Size() - allGaps) / shape);
  // An unset optional compares as less than any number, so it skips this step.
  if (cellAspect > 0) cell = FitAspect(*cellAspect, cell);

  // The full block of cells is aligned as one, so a short last row starts at the first column.
  const Vec2 first = Align(cell * shape + allGaps, rect, at).Position();
  const Vec2 corner = first + (cell + gap) * Vec2(index % across, index / across);
  return {corner.x, corner.y, cell.x, cell.y};
}

}  // namespace skyhook
