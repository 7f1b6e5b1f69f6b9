#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace skyhook {

/// Floats a toy at a spot of the main camera's picture, so that a backdrop is well composed on a screen of any shape.
/// The motion follows the clock alone, and so carries on unbroken from one menu to the next.
class Drifter : public Component {
 public:
  /// The screen's shorter side is this many units long for a toy of size 1, whatever its distance.
  static constexpr float kUnitsAcross = 10;

  /// Where a toy floats and how large it is. A data file writes [x, y, size].
  struct Spot {
    Vec2 place{0.5f};  ///< in fractions of the screen, from its top left
    float size = 1;
  };

  static void Describe(Fields<Drifter>& fields);

  Spot spot;
  std::optional<Spot> portrait;  ///< takes the place of `spot` on a tall screen

  /// From the camera; it decides which toy hides which.
  float distance = 30;

  Vec2 bob{0};       ///< how far it strays from the spot, in units
  Vec3 sway{0};      ///< how far it rocks about each axis, in degrees
  float period = 6;  ///< of bobbing and rocking, in seconds
  Vec3 spin{0};      ///< degrees a second about its own axes

  /// Above 0, the toy crosses the screen from left to right in this many seconds, over and over.
  float crossing = 0;

 private:
  void OnStart() override { restingRotation_ = Object().Rotation(); }
  void OnLateFrame() override;

  Quat restingRotation_ = kNoRotation;
};

void ReadField(const FieldSource& source, Drifter::Spot& spot);

}  // namespace skyhook
