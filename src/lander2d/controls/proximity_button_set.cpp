/*
 * Assigns each touch to the closest enabled or disabled button within reach, and keeps the result
 * on the buttons for others to poll. A frame's update first clears the old state and then marks
 * the buttons that are touched now.
 */
#include "lander2d/controls/proximity_button_set.h"

#include <utility>

#include "engine/platform/screen.h"
#include "framework/gui/our_styles.h"
#include "framework/input/micro_touch.h"

namespace skyhook {
namespace {

constexpr Vec2 kLabelShareOfScreen{0.1f, 0.05f};
constexpr int kLabelSize = 10;

}  // namespace

ProximityButtonSet& ProximityButtonSet::Create(float diameter) {
  auto& set = SceneObject::Create("ProximityButtonSet.Create();").AddComponent<ProximityButtonSet>();
  set.SetDiameter(diameter);
  return set;
}

ProximityButtonSet::ProximityButton& ProximityButtonSet::AddButton(std::string label, Vec2 position) {
  // A deque keeps references to its elements valid when more are added at the end, which callers
  // that hold on to a button rely on.
  return buttons_.emplace_back(ProximityButton{.label = std::move(label), .position = position});
}

void ProximityButtonSet::MyUpdate() {
  for (ProximityButton& button : buttons_) {
    // The old state moves to prevFingerDown before the touches are read, as trigger() compares the
    // two. A second update in the same frame would therefore end the trigger early.
    button.prevFingerDown = std::exchange(button.fingerDown, false);
    button.fingerTouched = false;
  }
  for (const MicroTouch& touch : MicroTouch::GatherMicroTouches()) {
    ProximityButton* button = NearestTo(touch.GuiPosition());
    if (!button || !button->enabled) continue;
    button->fingerDown = true;
    if (touch.phase == TouchPhase::Began) button->fingerTouched = true;
  }
}

ProximityButtonSet::ProximityButton* ProximityButtonSet::NearestTo(Vec2 point) {
  ProximityButton* nearest = nullptr;
  // The reach shrinks with each closer button. With a diameter of 540 and buttons at x 180 and
  // 360, a touch level with them at 280 is 100 from the first and 80 from the second, so the
  // second wins. On a tie the button added first wins.
  float reach = diameter_;
  for (ProximityButton& button : buttons_) {
    if (const float distance = Length(button.position - point); distance < reach) {
      reach = distance;
      nearest = &button;
    }
  }
  return nearest;
}

void ProximityButtonSet::OnFrame() {
  if (!ManualUpdating) MyUpdate();
}

void ProximityButtonSet::OnGui() {
  for (const ProximityButton& button : buttons_) {
    if (!button.enabled) continue;
    Gui::SetTint(button.labelColor);
    Gui::Label(Rect::Around(button.position, kLabelShareOfScreen * Screen::Size()), button.label,
               OurStyles::LABELCJ(kLabelSize));
  }
}

}  // namespace skyhook
