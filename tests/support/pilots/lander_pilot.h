#pragma once

#include "engine/physics2d/rigidbody2d.h"
#include "lander2d/level/lander2d_simple_base.h"
#include "support/hands.h"

namespace skyhook {

/// Flies a lander with two fingers, in whichever scheme is chosen and in the default layout. It looks at the lander and
/// the bases but changes neither, and throws when the lander is lost or a task takes too long.
class LanderPilot {
 public:
  LanderPilot(GameTest& game, Rigidbody2D& lander) : game_(game), hands_(game), lander_(lander) {}

  /// Hops to the base, which has to be the next one along, sits there until it is captured, and lets go.
  void Capture(const Lander2DSimpleBase& base);

  /// The bases of a generated level, from left to right.
  void CaptureAll();

 private:
  /// Holds the controls for one frame, trying for that velocity.
  void Steer(Vec2 wantedVelocity);
  void WorkPads(float wantedAngle, float thrust);
  void WorkButtons(float wantedAngle, bool engine);
  void CutEngine();

  /// Moves a finger to where its pad, after squaring, reads `value`.
  void Deflect(int finger, Vec2 value);

  GameTest& game_;
  Hands hands_;
  Ref<Rigidbody2D> lander_;
};

}  // namespace skyhook
