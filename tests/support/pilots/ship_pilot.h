#pragma once

#include <functional>
#include <string_view>

#include "support/pilots/ship_hands.h"
#include "support/pilots/ship_route.h"

namespace skyhook {

/// Flies `STATE::goPlayer`, whichever way it is controlled, by a player's inputs alone. It looks at the ship and the
/// ground, but changes neither. It resets faults as they come, and throws when the ship is lost or a task takes too
/// long.
class ShipPilot {
 public:
  explicit ShipPilot(GameTest& game) : game_(game), hands_(game) {}

  /// Finds a way round the scenery, and arrives slowly. The controls stay in hand, so go on with another task.
  void FlyTo(Vec2 place);

  /// Flies to the ground that lies under `place`, sets the ship down on it and lets go.
  void LandBelow(Vec2 place);

  /// Holds the ship at `place`, which it heads straight for, until `done`.
  void HoverUntil(Vec2 place, const std::function<bool()>& done, std::string_view awaited);

  /// Keeps off the controls until `done`, which may be that the flight is over.
  void WaitUntil(const std::function<bool()>& done, std::string_view awaited);

  /// Flies one frame, trying for that velocity. The tasks above are made of this.
  void Steer(Vec2 wantedVelocity);

  /// Fires in the next frame.
  void Fire(ShipHands::Weapon weapon) { weapon_ = weapon; }

  static Vec2 Position();
  static Vec2 Velocity();

  /// Called before each frame: the place to watch the flight.
  std::function<void()> beforeFrame;

  /// What `FlyTo` steers clear of, besides the scenery.
  DangerTest isDangerous;

 private:
  void RepeatUntil(const std::function<bool()>& done, std::string_view awaited, const std::function<void()>& frame);
  void Descend(float x);
  void RunFrame();

  GameTest& game_;
  ShipHands hands_;
  std::optional<ShipHands::Weapon> weapon_;
};

}  // namespace skyhook
