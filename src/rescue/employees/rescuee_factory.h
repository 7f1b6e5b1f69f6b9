#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "rescue/employees/rescuee_controller.h"

namespace skyhook {

/// Makes the stranded employees, and keeps the mission's register of them.
namespace RescueeFactory {

/// The depth at which every employee stands: in front of the ship.
inline constexpr float RescueeNominalZ = -3;

/// Every employee of the mission. The entry of one who has boarded tests false.
inline std::vector<Ref<RescueeController>> MasterRescueeList;

inline int StatisticsRescueesNeedingRescue = 0;
inline int StatisticsRescueesAboard = 0;

inline bool NobodyHasBeenRescued() { return StatisticsRescueesAboard <= 0; }
inline bool EverybodyHasBeenRescued() { return StatisticsRescueesNeedingRescue == 0 && StatisticsRescueesAboard > 0; }

/// Starts a mission with nobody waiting and nobody aboard.
void ClearRescueeList();

/// Brings the two counts up to date with the register.
void Recount();

/// A new employee at the origin. The caller places it and sets its limits.
RescueeController& Create();

}  // namespace RescueeFactory

/// Places an employee in a hand-made scene, to walk a little way to either side of this object.
class RescueeLocationCreator : public Component {
 private:
  void OnStart() override;
};

}  // namespace skyhook
