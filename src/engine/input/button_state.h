#pragma once

namespace skyhook {

/// One key or button, and what has happened to it in this frame.
class ButtonState {
 public:
  void BeginFrame() { wentDown_ = wentUp_ = false; }

  void Set(bool pressed) {
    if (pressed != pressed_) (pressed ? wentDown_ : wentUp_) = true;
    pressed_ = pressed;
  }

  bool Down() const { return wentDown_; }
  bool Up() const { return wentUp_; }
  bool Changed() const { return wentDown_ || wentUp_; }

  /// Whether it is pressed after all of this frame's events.
  bool Pressed() const { return pressed_; }

  /// As `Pressed`, but a press that is over already counts too.
  bool Held() const { return pressed_ || wentDown_; }

 private:
  bool pressed_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
};

}  // namespace skyhook
