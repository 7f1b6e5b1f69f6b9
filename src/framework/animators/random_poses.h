#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Turns its object by a random number of quarter turns about the world's z axis as it is created.
class SpinRandomly90DegreesOnZAxis : public Component {
 private:
  void OnCreate() override;
};

/// Turns its object by a random angle about one of its parent's axes: the last of x, y and z that is set.
class RandomlyRotateAroundAxis : public Component {
 public:
  static void Describe(Fields<RandomlyRotateAroundAxis>& fields);

  bool RotateAroundXAxis = false;
  bool RotateAroundYAxis = true;
  bool RotateAroundZAxis = false;
  /// Degrees either way.
  float RotationAmountLimit = 180;

 private:
  void OnStart() override;
};

/// Nudges and turns its object at random, so that copies of one prop do not look stamped out.
class PerturbRandomly : public Component {
 public:
  static void Describe(Fields<PerturbRandomly>& fields);

  void PerturbThyself();

  bool PerturbOnCreation = false;
  /// The whole range along and about each world axis; the object goes at most half of it either way.
  Vec3 SizeOfTranslation{2, 2, 0};
  Vec3 SizeOfRotation = kZero;
  /// Adds a random number of quarter turns about z.
  bool RotateRandom90Degrees = false;

 private:
  void OnCreate() override;
  void OnDrawEditor() override;
};

}  // namespace skyhook
