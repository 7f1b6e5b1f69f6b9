#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Spins its object about y.
class SpinMe : public Component {
 public:
  static constexpr float kDefaultRate = 50;

  static void Describe(Fields<SpinMe>& fields) { fields.Add("RateOfSpin", &SpinMe::RateOfSpin); }

  /// Degrees a second; 0 at the start stands for the default.
  float RateOfSpin = kDefaultRate;

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Moves its object to and fro between its parent's origin and `Axes` times `Distance`.
class PingpongAlongAxes : public Component {
 public:
  static void Describe(Fields<PingpongAlongAxes>& fields);

  float Distance = 1;
  /// Seconds there and back.
  float Period = 1;
  Vec3 Axes = kUp;
  float age = 0;

 private:
  void OnFrame() override;
};

/// Sweeps the airport's radar dish about the vertical, whatever the dish's own tilt.
class airport1_radar_spinner : public Component {
 public:
  static void Describe(Fields<airport1_radar_spinner>& fields);

  /// The dish at first, and from the start on the pivot that it has been hung from.
  Ref<SceneObject> RadarBaseRoot;

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Spins a radar dish about the z axis of the model that it is part of.
class cylinder4_radar_spinner : public Component {
 public:
  static void Describe(Fields<cylinder4_radar_spinner>& fields);

  /// The dish at first, and from the start on the pivot that it has been hung from.
  Ref<SceneObject> RadarBaseRoot;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace skyhook
