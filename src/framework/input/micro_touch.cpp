/*
 * Merges the mouse and the platform's touches into one list, built anew at each call, so that
 * callers handle a single kind of finger.
 */
#include "framework/input/micro_touch.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"

namespace skyhook {
namespace {

bool MouseCountsAsFinger() {
  const Platform platform = Application::RunningPlatform();
  // Asking for MouseUp too keeps the release in the list, so that callers get to see the Ended
  // phase.
  return (platform == Platform::Windows || platform == Platform::macOS) && (Input::MouseHeld() || Input::MouseUp());
}

TouchPhase MousePhase() {
  // Tested first, so a press and release within one frame reports Ended.
  if (Input::MouseUp()) return TouchPhase::Ended;
  return Input::MouseDown() ? TouchPhase::Began : TouchPhase::Moved;
}

}  // namespace

std::vector<MicroTouch> MicroTouch::GatherMicroTouches() {
  std::vector<MicroTouch> touches;
  if (MouseCountsAsFinger()) touches.push_back({kMouseFingerId, MousePhase(), Vec3(Input::MousePosition(), 0)});
  for (const Touch& touch : Input::Touches()) touches.push_back({touch.fingerId, touch.phase, Vec3(touch.position, 0)});
  return touches;
}

Vec2 MicroTouch::GuiPosition() const { return {position.x, Screen::Size().y - position.y}; }

}  // namespace skyhook
