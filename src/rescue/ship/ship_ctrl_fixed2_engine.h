#pragma once

#include <array>

#include "rescue/ship/ship_controller.h"
#include "rescue/ship/ship_factory.h"

namespace skyhook {

struct ShipDefFixed2Engine {
  std::string_view ShipDefName = "<undef>";
  std::string_view TemplateName = "<undef>";
  float MaxEnginePower = 0.6f;  ///< each engine's thrust for each unit of `STATE::GravitationalPower`
};

/// Flies the two-engine ship: one engine turns it, and both lift it. In Combat they may burn fuel.
class ShipCtrlFixed2Engine : public ShipController, public ShipFactory<ShipCtrlFixed2Engine, ShipDefFixed2Engine> {
 public:
  static constexpr auto AvailableShipdefs = std::to_array<ShipDefFixed2Engine>({
      {"L2E_Nubo_Combined2020", "Prefabs/L2E_Nubo_Combined2020"},
      {"Orginal cube ship", "Prefabs/ShipCube1"},
      {"Spherical ship", "Prefabs/ShipSphere1"},
      {"Non-rotatable capsule", "Prefabs/ShipLTM1"},
      {"Lunar Lander Suspended 2-engine", "Prefabs/Lander_2Engine"},
  });

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  /// `puffDue` sums up the command, and each whole of it is a puff of smoke.
  void Fire(const Engine& engine, float command, float otherCommand, float& puffDue) const;

  static inline float smokePuffYetL_ = 0;
  static inline float smokePuffYetR_ = 0;

  Engine left_;
  Engine right_;
};

}  // namespace skyhook
