#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Makes the collider on its object fatal to the rocket and the payload, in every world and at any speed.
class DamageProperties : public Component {
 public:
  static void Describe(Fields<DamageProperties>& fields) { fields.Add("Deadly", &DamageProperties::Deadly); }

  bool Deadly = true;
};

}  // namespace skyhook
