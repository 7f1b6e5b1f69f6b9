#pragma once

#include <map>
#include <set>
#include <string>

#include "support/game_test.h"

namespace skyhook {

/// A player's hands on keyboard, controller and screen. They know what they hold, and what they do shows from the next
/// frame on.
class Hands {
 public:
  explicit Hands(GameTest& game) : game_(game) {}

  void HoldKey(const std::string& key, bool down);

  /// A button or an axis of the controller, which is at rest at 0.
  void HoldPad(const std::string& control, float value);

  /// Puts a finger on a point, in GUI pixels, or moves it there.
  void Touch(int finger, Vec2 point);
  void Lift(int finger);
  void HoldButton(int finger, Vec2 point, bool down) { down ? Touch(finger, point) : Lift(finger); }
  bool IsTouching(int finger) const { return fingers_.contains(finger); }

  void LetGo();

  /// Whether the player works the controller, rather than the keys, where there are no fingers.
  bool OnController() const { return game_.PlaysByController(); }

 private:
  GameTest& game_;
  std::set<std::string> keys_;
  std::map<std::string, float> pad_;
  std::set<int> fingers_;
};

}  // namespace skyhook
