#pragma once

#include <array>

#include "rescue/ship/ship_controller.h"
#include "rescue/ship/ship_factory.h"

namespace skyhook {

struct ShipDefAsteroidsEngine {
  std::string_view ShipDefName = "<undef>";
  std::string_view TemplateName = "<undef>";
  float MaxEnginePower = 0.6f;  ///< thrust for each unit of `STATE::GravitationalPower`
};

/// Flies the turn-and-thrust ship: it turns at a fixed rate, and its engine pushes it the way that it points.
class ShipCtrlAsteroidsEngine : public CenterEngineController,
                                public ShipFactory<ShipCtrlAsteroidsEngine, ShipDefAsteroidsEngine> {
 public:
  static constexpr float AsteroidsControlsRotationRate = 180;  ///< degrees a second

  static constexpr std::array AvailableShipdefs{
      ShipDefAsteroidsEngine{"L2E_Nubo_Combined2020", "Prefabs/L2E_Nubo_Combined2020"}};

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void Turn() const;
};

}  // namespace skyhook
