#pragma once

#include <optional>
#include <set>
#include <string>

#include "support/game_test.h"

namespace skyhook {

/// A player's hands on the controls of `STATE::goPlayer`. Two engines are worked by fingers on a touch screen, by the
/// controller on television and by keys elsewhere, one engine by a finger on the slider, and the turn-and-thrust ship
/// by keys.
class ShipHands {
 public:
  explicit ShipHands(GameTest& game) : game_(game) {}

  /// Sets the controls for the next frame, to roll the ship to `roll` degrees and to push it along its own axis by
  /// `push` units a second squared. Controls that are either on or off are pulsed.
  void Work(float roll, float push);
  void LetGo();

  /// Presses the key that resets a fault, or releases it.
  void Acknowledge(bool pressed) { Hold("Tab", pressed); }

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

  void Hold(const std::string& key, bool down);
  void Touch(int finger, std::optional<Vec2> point);

  GameTest& game_;
  std::set<std::string> keysDown_;
  std::set<int> fingersDown_;
  Pulser left_;
  Pulser right_;
  Pulser centre_;
};

}  // namespace skyhook
