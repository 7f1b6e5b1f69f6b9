#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/rect.h"
#include "engine/base/ref.h"
#include "engine/graphics/overlay.h"
#include "engine/gui/gui_matrix.h"

namespace skyhook {

/// Names a control from one frame to the next.
struct ControlId {
  Handle owner;
  int ordinal = 0;

  bool operator==(const ControlId&) const = default;
};

/// A text as it appeared on the screen.
struct DrawnText {
  std::string text;
  Rect bounds;
  Color color;
};

/// What the GUI and the widgets record during a frame. Between frames it holds the last one.
namespace DrawList {

void AddQuad(int depth, const OverlayQuad& quad, const Asset<Texture>& texture);
void AddText(int depth, DrawnText text);
void AddControl(int depth, ControlId id, const Rect& rect, const GuiMatrix& matrix);

void Clear();

/// Sorts everything from back to front and refills the overlay.
void Submit();

/// From back to front. A text that was drawn over itself, as for an outline, counts once.
std::vector<DrawnText> Texts();

/// The text containing `part` that a player would mean: one on a control before others, then an exact match, then the
/// topmost.
std::optional<DrawnText> FindText(std::string_view part);

/// The topmost control at a point of the screen.
std::optional<ControlId> ControlAt(Vec2 point);

}  // namespace DrawList
}  // namespace skyhook
