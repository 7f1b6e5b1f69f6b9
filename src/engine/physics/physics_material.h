#pragma once

#include "engine/resources/fields.h"

namespace skyhook {

/// The surface of a collider. Two that touch use the mean of their values.
class PhysicsMaterial : public DataAsset {
 public:
  static void Describe(Fields<PhysicsMaterial>& fields) {
    fields.Add("friction", &PhysicsMaterial::friction);
    fields.Add("bounciness", &PhysicsMaterial::bounciness);
  }

  float friction = 0.6f;

  /// The share of its speed that a hit gives back, 0..1.
  float bounciness = 0;
};

}  // namespace skyhook
