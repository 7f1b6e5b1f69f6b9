#pragma once

#include <algorithm>
#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "rescue/state/flight_state.h"

namespace skyhook {

/// Makes the ships that a `Controller` lists in its array `AvailableShipdefs`. The number of a ship comes from the
/// preferences, so one outside the list stands for the nearest entry.
template <class Controller, class Definition>
class ShipFactory {
 public:
  static int GetShipdefCount() { return static_cast<int>(Controller::AvailableShipdefs.size()); }
  static std::string_view GetShipdefName(int number) { return Entry(number).ShipDefName; }

  static SceneObject& FactoryByNumber(int number) {
    SceneObject& ship = Instantiate(Entry(number).TemplateName);
    ship.AddComponent<Controller>().shipdef = &Entry(number);
    STATE::AdjustRigidBodiesForLowGravity(ship);
    return ship;
  }

  const Definition* shipdef = nullptr;

 protected:
  /// For a controller that was added by other means than the factory.
  void FallBackOnFirstShipdef(std::string_view kind) {
    if (shipdef) return;
    Log::Warning("ShipCtrl{0}: using the default first ShipDef{0}!", kind);
    shipdef = &Entry(0);
  }

 private:
  static const Definition& Entry(int number) {
    return Controller::AvailableShipdefs[std::clamp(number, 0, GetShipdefCount() - 1)];
  }
};

}  // namespace skyhook
