/*
 * Keeps one painter and one button counter, which BeginComponent starts afresh so that settings do
 * not leak from one component to the next. A frame runs BeginFrame, then BeginComponent ahead of a
 * component's drawing, then EndFrame. A button's outcome rests on the pointer's match with the
 * controls of the frame before, while its own area is handed over for the next match.
 */
#include "engine/gui/gui.h"

#include "engine/gui/draw_list.h"
#include "engine/gui/gui_pointer.h"
#include "engine/gui/painter.h"
#include "engine/gui/text_layout.h"

namespace skyhook::Gui {
namespace {

Painter painter;

/// A button is known from frame to frame by its component and its place among that component's buttons.
ControlId nextButton;

struct ButtonOutcome {
  ControlState state;
  bool clicked;
};

ButtonOutcome TrackButton(const Rect& rect) {
  const ControlId id = nextButton;
  // Invisible buttons take a number too. When a component leaves out its first button, its second
  // moves from ordinal 1 to 0 and takes over that id.
  ++nextButton.ordinal;
  painter.CatchPointer(rect, id);

  // When the component's buttons have changed since the last frame, the id may have passed to another one.
  if (!rect.Contains(painter.matrix.Undo(GuiPointer::Position()))) return {ControlState::Normal, false};
  return {GuiPointer::StateOf(id), GuiPointer::Clicked(id)};
}

}  // namespace

Color Tint() { return painter.tint; }
void SetTint(Color tint) { painter.tint = tint; }
void SetDepth(int depth) { painter.depth = depth; }
GuiMatrix Matrix() { return painter.matrix; }
void SetMatrix(const GuiMatrix& matrix) { painter.matrix = matrix; }

void Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  painter.DrawText(painter.DrawBackdrop(rect, style), text, style);
}

Vec2 Measure(std::string_view text, const GuiStyle& style) {
  return TextLayout::Measure(text, style) + 2 * Painter::ScreenUnit() * style.padding;
}

void DrawTexture(const Rect& rect, const Asset<Texture>& texture) {
  if (texture) painter.DrawPicture(rect, texture);
}

void DrawFace(const Rect& rect, const GuiFace& face) { painter.DrawFace(rect, face); }

bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
  const ButtonOutcome outcome = TrackButton(rect);
  painter.DrawText(painter.DrawBackdrop(rect, style, outcome.state), text, style);
  return outcome.clicked;
}

bool Button(const Rect& rect, const Asset<Texture>& icon, const GuiStyle& style) {
  const ButtonOutcome outcome = TrackButton(rect);
  const Rect content = painter.DrawBackdrop(rect, style, outcome.state);
  // Without an icon the backdrop is still drawn and clicks still count.
  if (icon) painter.DrawPicture(FitPicture(*icon, content), icon);
  return outcome.clicked;
}

bool InvisibleButton(const Rect& rect) { return TrackButton(rect).clicked; }

void Reset() {
  GuiPointer::Reset();
  DrawList::Clear();
  // Submitting the emptied list takes the old picture off the overlay as well.
  DrawList::Submit();
}

void BeginFrame() {
  // Update must come first, because it looks up the pointer in the controls that Clear throws
  // away.
  GuiPointer::Update();
  DrawList::Clear();
}

void BeginComponent(const Tracked& component) {
  painter = {.unit = Painter::ScreenUnit()};
  nextButton = {component.GetHandle()};
}

void EndFrame() { DrawList::Submit(); }

}  // namespace skyhook::Gui
