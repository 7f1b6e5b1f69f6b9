#pragma once

#include <optional>
#include <vector>

#include "engine/input/button_state.h"
#include "engine/input/input.h"
#include "engine/input/input_events.h"

namespace skyhook {

/// The mouse, the fingers, and the primary pointer that one of them drives.
///
/// `Take` returns false for an event that has to wait for the next frame, because it would hide where or whether
/// something was pressed or released in this one.
class Pointers {
 public:
  struct Pointer {
    ButtonState button;
    Vec2 position{};
  };

  void BeginFrame();
  void SetMouseIsFinger(bool isFinger) { mouseIsFinger_ = isFinger; }

  bool Take(const Input::MouseMoved& event);
  bool Take(const Input::MouseButtonChanged& event);
  bool Take(const Input::MouseLeftWindow& event);
  bool Take(const Input::FingerPlaced& event);
  bool Take(const Input::FingerLifted& event);

  const Pointer& Mouse() const { return mouse_; }
  const Pointer& Primary() const { return primary_; }
  const std::vector<Touch>& Touches() const { return touches_; }
  bool Hovers() const { return hovers_; }

  /// How far the mouse has moved in this frame.
  Vec2 MouseTravel() const { return mouseTravel_; }

 private:
  Touch* FindTouch(int fingerId);
  bool BeginTouch(int fingerId, Vec2 position);

  Pointer mouse_;
  Pointer primary_;
  std::vector<Touch> touches_;
  std::optional<int> primaryFinger_;
  Vec2 mouseTravel_{};
  bool mouseInWindow_ = false;
  bool hovers_ = false;
  bool mouseIsFinger_ = false;
};

}  // namespace skyhook
