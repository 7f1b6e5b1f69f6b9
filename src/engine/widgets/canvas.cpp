/*
 * Paints a canvas by walking down its tree of objects, each before its children. `OnGui` starts
 * `PaintTree` with the whole screen as room; each object places its rectangle in the room it is
 * given, adds its turn and scale to the matrix, and hands both on.
 */
#include "engine/widgets/canvas.h"

#include "engine/platform/screen.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace skyhook {
namespace {

/// Far behind any depth that the immediate-mode GUI uses.
constexpr int kCanvasDepth = 1'000'000;

template <class T>
const T* EnabledComponent(const SceneObject& object) {
  const T* component = object.GetComponent<T>();
  return component && component->Enabled() ? component : nullptr;
}

// The anchors go first, as the fitter works within the rectangle that they give.
Rect RectOf(const SceneObject& object, Rect room, float unit) {
  if (const auto* anchors = EnabledComponent<Anchors>(object)) room = anchors->Place(room, unit);
  if (const auto* fitter = EnabledComponent<AspectFitter>(object)) room = fitter->Fit(room);
  return room;
}

GuiMatrix PoseOf(const SceneObject& object, Vec2 pivot) {
  if (object.LocalRotation() == kNoRotation && object.LocalScale() == kOne) return {};
  // The object's angle counts counter-clockwise, the GUI's clockwise.
  return GuiMatrix::Rotation(-EulerAngles(object.LocalRotation()).z, pivot) *
         GuiMatrix::Scaling(Vec2(object.LocalScale()), pivot);
}

std::vector<SceneObject*> ShownChildren(const SceneObject& object) {
  std::vector<SceneObject*> children = object.Children();
  std::erase_if(children, [](const SceneObject* child) {
    // A child with a canvas is painted by its own `OnGui` and would otherwise appear twice.
    return !child->IsActive() || child->IsDestroyed() || child->GetComponent<Canvas>();
  });
  return children;
}

// The painter is taken by value, so one child's matrix does not carry over to the next.
void PaintTree(const SceneObject& object, const Rect& room, Painter painter) {
  const Rect rect = RectOf(object, room, painter.unit);
  painter.matrix = painter.matrix * PoseOf(object, rect.Center());

  // One surface goes through all the widgets in component order, and the children get the painter
  // as it is left.
  Widget::Surface surface{painter, rect};
  for (Widget* widget : object.GetComponents<Widget>()) {
    if (widget->IsRunning()) widget->Paint(surface);
  }

  const auto* grid = EnabledComponent<GridLayout>(object);
  const std::vector<SceneObject*> children = ShownChildren(object);
  // Counts shown children alone, so a hidden one leaves no gap in the grid.
  const int count = static_cast<int>(children.size());
  for (int i = 0; i < count; ++i) {
    PaintTree(*children[i], grid ? grid->Cell(i, count, rect, painter.unit) : rect, surface.painter);
  }
}

}  // namespace

void Canvas::OnGui() {
  const auto* scaler = EnabledComponent<CanvasScaler>(Object());
  const float unit = scaler ? scaler->PixelsPerUnit() : Painter::ScreenUnit();
  // A higher `sortOrder` lies nearer: 5 gives a depth of 999,995, in front of 0.
  PaintTree(Object(), Screen::Bounds(), {.depth = kCanvasDepth - sortOrder, .unit = unit});
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
  fields.Add("referenceResolution", &CanvasScaler::referenceResolution);
  fields.Add("match", &CanvasScaler::match);
}

float CanvasScaler::PixelsPerUnit() const {
  // Each side counts as at least 1, which keeps a zero resolution from dividing.
  const Vec2 ratio = Screen::Size() / glm::max(referenceResolution, Vec2(1));
  // Blends the two ratios by `match`: at 1600 by 600 with a reference of 800 by 600 they are 2 and
  // 1, so 0 gives 2, 1 gives 1 and 0.5 about 1.41.
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace skyhook
