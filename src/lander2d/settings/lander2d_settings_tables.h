#pragma once

#include <string>
#include <vector>

#include "cubby/cbm.h"

// The two settings that are chosen from a folder of records. A table is loaded once, and runs from the largest value
// to the smallest; an index outside it gives the nearest end.
namespace skyhook {

/// How much thrust the analog scheme has.
class Lander2DControlMargin : public DataAsset {
 public:
  static constexpr const char* s_ControlMarginDirectory = "ControlMargins/";
  static constexpr const char* s_DefaultControlMarginFilename = "3_Normal";

  static void Describe(Fields<Lander2DControlMargin>& fields);

  static const std::vector<Asset<Lander2DControlMargin>>& AvailableControlMargins();
  static const Asset<Lander2DControlMargin>& GetAvailableControlMargins(int index);
  static const Asset<Lander2DControlMargin>& CurrentControlMargin();
  static Cubby& ControllingCubby() { return CBM::Lander2D::Settings::ControlMargin(); }

  float EffectiveControlMargin() const { return ControlMargin; }

  std::string Description;

  /// In lander's weights. Full power adds it to the weight, but the correlator caps the thrust at it, so a lander
  /// climbs only if it is well above 1.
  float ControlMargin = 0;
  float ControlMarginNoFuel = 0;
};

/// How far and how briskly the closed loop tilts.
class Lander2DTiltDynamics : public DataAsset {
 public:
  static constexpr const char* s_TiltDynamicsDirectory = "TiltDynamics/";
  static constexpr const char* s_DefaultTiltDynamicsFilename = "1_Training";

  static void Describe(Fields<Lander2DTiltDynamics>& fields);

  static const std::vector<Asset<Lander2DTiltDynamics>>& AvailableTiltDynamics();
  static const Asset<Lander2DTiltDynamics>& GetAvailableTiltDynamics(int index);
  static const Asset<Lander2DTiltDynamics>& CurrentTiltDynamics();
  static Cubby& ControllingCubby() { return CBM::Lander2D::Settings::TiltDynamics(); }

  std::string Description;
  float MaximumClosedTiltAngle = 70;    ///< at full input, in degrees
  float MaximumClosedDeltaAngle = 100;  ///< the largest error that counts, in degrees
  float PDControllerPTerm = 2;          ///< torque for each degree of error
  float PDControllerDTerm = -0.25f;     ///< torque for each degree a second of spin
  float DirectDriveSpeed = 100;
};

}  // namespace skyhook
