#pragma once

#include "support/hands.h"

namespace skyhook {

/// Gets a wanted force out of the rocket with the controls of the game's flavour: the arrow keys, the controller's
/// stick or a finger on the fan. Keys and stick are pulsed, so that the force is right on average.
class RocketHands {
 public:
  explicit RocketHands(GameTest& game) : game_(game), hands_(game) {}

  void SkipTour();

  /// For the next frame.
  void Push(Vec2 force);
  void LetGo() { hands_.LetGo(); }

 private:
  /// Each of x and y is -1, 0 or 1, where 1 gives the force `full`.
  glm::ivec2 Pulse(Vec2 force, Vec2 full);

  void HoldKeys(glm::ivec2 direction);
  void HoldStick(glm::ivec2 direction);
  void TouchFan(Vec2 thrust);

  GameTest& game_;
  Hands hands_;
  Vec2 owed_{};
};

}  // namespace skyhook
