#pragma once

#include <array>

#include "rescue/ship/ship_controller.h"
#include "rescue/ship/ship_factory.h"

namespace skyhook {

struct ShipDefGimbal1Engine {
  std::string_view ShipDefName = "<undef>";
  std::string_view TemplateName = "<undef>";
  float FullAngleDeflection = 90;       ///< degrees
  float MaxEnginePower = 1;             ///< thrust for each unit of `STATE::GravitationalPower`
  float TendencyToRecenterNozzle = 20;  ///< degrees a second
};

/// Flies the one-engine ship. The slider swivels the nozzle and sets its power, so the engine both pushes and turns.
class ShipCtrlGimbal1Engine : public CenterEngineController,
                              public ShipFactory<ShipCtrlGimbal1Engine, ShipDefGimbal1Engine> {
 public:
  static constexpr auto AvailableShipdefs = std::to_array<ShipDefGimbal1Engine>({
      {"L2E_Nubo_Combined2020", "Prefabs/L2E_Nubo_Combined2020"},
      {"Orginal bare bottle rocket", "Prefabs/ShipGimbal1"},
      {"Bottle rocket with rigid legs", "Prefabs/ShipGimbal1_LEGS", 60},
      {"Bottle rocket, suspended legs", "Prefabs/ShipGimbal1_LEGS_SUSP", 60},
      {"Bottle rocket, spar/strut, angle joint", "Prefabs/ShipGimbal2_LEGS_SUSP"},
      {"Bottle rocket, spar/strut, vertical joint", "Prefabs/ShipGimbal3_LEGS_SUSP"},
      {"Real Lunar Lander, Rigid Legs", "Prefabs/Lander_Rigid"},
      {"Real Lunar Lander, Suspended", "Prefabs/Lander_Suspended"},
      {"Real Lunar Lander, Suspended, Wider", "Prefabs/Lander_Suspended_Wider"},
      {"Toon_Lander_2 (Suspended, 2 Joints)", "Prefabs/Lander_Toon_Lander_2"},
      {"Toon_Lander_2 (Suspended, 3 Joints)", "Prefabs/Lander_Toon_Lander_2_3joints"},
  });

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  float gimbalAngle_ = 0;  ///< degrees, counter-clockwise
};

}  // namespace skyhook
