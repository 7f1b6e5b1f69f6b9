#pragma once

#include <string>

#include "engine/physics/rigidbody.h"
#include "framework/settings/settings.h"
#include "rescue/state/flight_state.h"
#include "support/game_test.h"

namespace skyhook {

/// A flight over level, landable ground at y = 0, on the pc flavour unless the test launches another.
class FlightTest : public GameTest {
 protected:
  using ShipType = STATE::SHIPTYPE;
  using Difficulty = SkyhookDifficultyType;

  static constexpr ShipType kOneEngine = ShipType::SINGLE_ENGINE_GIMBALLED;
  static constexpr ShipType kTwoEngines = ShipType::TWIN_ENGINE_FIXED_ROTATION_FREE;
  static constexpr ShipType kTurnAndThrust = ShipType::ASTEROIDS;

  static constexpr float kHighUp = 200;

  /// Builds the flight as a mode does, with the ship at `height`. `moreObjects` is YAML that is added to the scene.
  void Fly(ShipType type, float height = 3, const std::string& moreObjects = "");

  /// Throws the ship, upside down, at the ground from just above it, and waits for the hit.
  void HitGroundAt(float speed);

  void Touch(Vec2 point, int finger = 0);
  bool Shows(const std::string& text) { return Drive("texts").find(text) != std::string::npos; }

  static SceneObject& Ship() { return *STATE::goPlayer; }
  static Rigidbody& Body() { return Ship().RequireComponent<Rigidbody>(); }
  static float Roll() { return DeltaAngle(0, Ship().EulerAngles().z); }

 private:
  int flights_ = 0;
};

}  // namespace skyhook
