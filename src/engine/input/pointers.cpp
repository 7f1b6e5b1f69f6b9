/*
 * Turns mouse and finger events into states that hold for a frame, and lets the mouse or the first
 * finger drive the primary pointer. `BeginFrame` clears what lasted one frame, then the `Take`
 * methods apply the new events. An event that is refused changes nothing, so it can be offered
 * again later.
 */
#include "engine/input/pointers.h"

#include <algorithm>
#include <limits>

namespace skyhook {
namespace {

constexpr int kMouseFingerId = std::numeric_limits<int>::max();

bool BeganOrEnded(const Touch& touch) { return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended; }

}  // namespace

void Pointers::BeginFrame() {
  mouse_.button.BeginFrame();
  primary_.button.BeginFrame();
  mouseTravel_ = {};
  // An ended touch has had its frame; the others keep their places and so the order in which they
  // came.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
}

bool Pointers::Take(const Input::MouseMoved& event) {
  // Once the button has changed, the position has to stay where that happened until the frame is
  // over.
  if (mouse_.button.Changed() && event.position != mouse_.position) return false;
  if (FindTouch(kMouseFingerId) && !Take(Input::FingerPlaced{kMouseFingerId, event.position})) return false;

  // The first move after the mouse comes in counts for nothing, or the jump from where it left
  // would be travel.
  if (mouseInWindow_) mouseTravel_ += event.position - mouse_.position;
  mouse_.position = event.position;
  mouseInWindow_ = true;
  if (!mouseIsFinger_ && !primaryFinger_) {
    primary_.position = event.position;
    hovers_ = true;
  }
  return true;
}

bool Pointers::Take(const Input::MouseButtonChanged& event) {
  if (mouseIsFinger_) {
    return event.pressed ? Take(Input::FingerPlaced{kMouseFingerId, mouse_.position})
                         : Take(Input::FingerLifted{kMouseFingerId});
  }
  // A press and its release fit into one frame, but a second press has to wait.
  if (mouse_.button.Up()) return false;

  mouse_.button.Set(event.pressed);
  if (!primaryFinger_) {
    primary_.button.Set(event.pressed);
    primary_.position = mouse_.position;
  }
  return true;
}

bool Pointers::Take(const Input::MouseLeftWindow&) {
  mouseInWindow_ = hovers_ = false;
  return true;
}

bool Pointers::Take(const Input::FingerPlaced& event) {
  Touch* touch = FindTouch(event.fingerId);
  if (!touch) return BeginTouch(event.fingerId, event.position);
  if (touch->phase != TouchPhase::Ended && touch->position == event.position) return true;
  if (BeganOrEnded(*touch)) return false;

  touch->phase = TouchPhase::Moved;
  touch->position = event.position;
  if (primaryFinger_ == event.fingerId) primary_.position = event.position;
  return true;
}

bool Pointers::Take(const Input::FingerLifted& event) {
  Touch* touch = FindTouch(event.fingerId);
  if (!touch) return true;
  // The touch has to be seen as `Began` for a frame before it can end.
  if (touch->phase == TouchPhase::Began) return false;

  touch->phase = TouchPhase::Ended;
  if (primaryFinger_ == event.fingerId) {
    primary_.button.Set(false);
    primaryFinger_.reset();
  }
  return true;
}

Touch* Pointers::FindTouch(int fingerId) {
  const auto found = std::ranges::find(touches_, fingerId, &Touch::fingerId);
  return found == touches_.end() ? nullptr : &*found;
}

bool Pointers::BeginTouch(int fingerId, Vec2 position) {
  if (primary_.button.Up()) return false;

  const bool isFirst =
      std::ranges::all_of(touches_, [](const Touch& other) { return other.phase == TouchPhase::Ended; });
  // A finger does not take the primary pointer from a mouse that already holds it down.
  if (isFirst && !primary_.button.Pressed()) {
    primaryFinger_ = fingerId;
    primary_.button.Set(true);
    primary_.position = position;
    hovers_ = false;
  }
  touches_.push_back({fingerId, TouchPhase::Began, position});
  return true;
}

}  // namespace skyhook
