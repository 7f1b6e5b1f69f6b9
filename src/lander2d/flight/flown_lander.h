#pragma once

#include <functional>

#include "engine/physics2d/rigidbody2d.h"

namespace skyhook {

/// What a controller flies. It asks anew in every step, since the player may change landers.
struct FlownLander {
  float Weight() const { return GetTotalMass() * GetGravity(); }

  std::function<Rigidbody2D*()> GetRB2D;  ///< null while there is no lander
  std::function<float()> GetTotalMass;
  std::function<float()> GetGravity;  ///< its magnitude
};

}  // namespace skyhook
