#pragma once

#include <optional>

#include "support/hands.h"

namespace skyhook {

/// A player's hands on the controls of `STATE::goPlayer`: fingers on a touch screen, the controller on television
/// (unless it is put away), and keys elsewhere.
class ShipHands {
 public:
  enum class Weapon { Bomb, Bullet };

  explicit ShipHands(GameTest& game) : hands_(game) {}

  /// Sets the controls for the next frame, to roll the ship to `roll` degrees and to push it along its own axis by
  /// `push` units a second squared. Controls that are either on or off are pulsed.
  void Work(float roll, float push);

  /// Presses for the next frame the button of `weapon`, and that which resets a fault if there is one.
  void WorkButtons(std::optional<Weapon> weapon);

  void LetGo() { hands_.LetGo(); }

 private:
  /// Presses a button so that it delivers a share from 0 to 1 of its power. It goes by what the last frame delivered,
  /// because a finger still counts in the frame in which it lifts, and a key's throttle ramps up.
  class Pulser {
   public:
    bool Next(float share, float delivered);

   private:
    float owed_ = 0;
  };

  void WorkTwoEngines(float torque, float force);
  void WorkSlider(float torque, float force);
  void WorkTurnAndThrust(float turn, float force);

  Hands hands_;
  Pulser left_;
  Pulser right_;
  Pulser centre_;
};

}  // namespace skyhook
