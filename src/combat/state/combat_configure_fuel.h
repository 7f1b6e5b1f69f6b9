#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Sets the size of the tank for the level that it is placed in, and fills it.
class CombatConfigureFuel : public Component {
 public:
  static void Describe(Fields<CombatConfigureFuel>& fields) {
    fields.Add("FuelAmount", &CombatConfigureFuel::FuelAmount);
  }

  /// Seconds of one engine at full power.
  float FuelAmount = 0;

 private:
  void OnPlaced() override { FuelAmount = 60; }
  void OnStart() override;
};

}  // namespace skyhook
