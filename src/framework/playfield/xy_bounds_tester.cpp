/*
 * Tests each frame whether the watched object is inside at least one child box, and runs a
 * countdown while it is not. Nothing happens until `Attach` has supplied a target. Coming back
 * inside resets the timer, and running out of time destroys the component and then calls the
 * callback.
 */
#include "framework/playfield/xy_bounds_tester.h"

#include <algorithm>

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/graphics/editor_drawing.h"

namespace skyhook {
namespace {

Vec2 HalfExtents(const SceneObject& box) { return Vec2(box.LocalScale()) / 2.0f; }

void ShowWarning(bool show) { CBM::SharedUI::EnableCanvas().SetbValueIfDifferent(show); }

}  // namespace

void XYBoundsTester::Attach(SceneObject& whoToWatch, Callback onOutOfBounds) {
  if (!Instance) return;
  Instance->target_ = whoToWatch;
  Instance->onOutOfBounds_ = std::move(onOutOfBounds);
}

// Needs a target. With no boxes at all the answer is false, so the countdown runs.
bool XYBoundsTester::CheckWithinBounds() const {
  return std::ranges::any_of(Object().Children(), [this](const SceneObject* box) {
    return glm::all(glm::lessThan(glm::abs(Vec2(target_->Position() - box->Position())), HalfExtents(*box)));
  });
}

void XYBoundsTester::OnCreate() {
  Instance = this;
  for (SceneObject* box : Object().Children()) box->SetActive(false);
}

void XYBoundsTester::OnFrame() {
  if (!target_) return;
  if (CheckWithinBounds()) {
    outOfBoundsTimer_ = 0;
    ShowWarning(false);
  } else {
    CountDown();
  }
}

void XYBoundsTester::CountDown() {
  ShowWarning(true);
  // The cast drops the fraction: at 1.2 seconds outside, 3.8 are left and the text says 3.
  const int secondsLeft = static_cast<int>(OutOfBoundsTimeLimit - outOfBoundsTimer_);
  CBM::SharedUI::TextWarning1().SetValue(Format("WARNING! RETURN\nTO PLAYFIELD! {0}", secondsLeft));

  outOfBoundsTimer_ += Clock::DeltaTime();
  if (outOfBoundsTimer_ <= OutOfBoundsTimeLimit) return;
  ShowWarning(false);
  Destroy(*this);
  // The callback is moved into a local first, so it no longer depends on the member of a component
  // being destroyed.
  if (const Callback callback = std::move(onOutOfBounds_)) callback(*target_);
}

void XYBoundsTester::OnDrawEditor() {
  for (const SceneObject* box : Object().Children()) {
    const Vec2 low = Vec2(box->Position()) - HalfExtents(*box);
    const Vec2 high = Vec2(box->Position()) + HalfExtents(*box);
    EditorDrawing::FilledQuad({Vec3(low, 0), Vec3(low.x, high.y, 0), Vec3(high, 0), Vec3(high.x, low.y, 0)},
                              GizmoColor);
  }
}

}  // namespace skyhook
