#pragma once

#include <vector>

#include "cubby/bindings/cubby_binding.h"

namespace skyhook {

/// A set of axes.
enum class CBAxis { NONE = 0, X = 1, Y = 2, Z = 4, XY = 3, XZ = 5, YZ = 6, XYZ = 7 };
ENUM_NAMES(CBAxis, NONE, X, Y, Z, XY, XZ, YZ, XYZ)

/// The base of a binding that sets its object's rotation.
class RotationBinding : public CubbyBinding {
 public:
  static void Describe(Fields<RotationBinding>& fields);

  bool LocalCoordinates = false;

 protected:
  RotationBinding() : CubbyBinding(Initially::AtStart) {}

 private:
  void Apply() final;
  virtual Quat Rotation() const = 0;
};

/// Turns about one axis to `BaseValue` plus the float view times `Scale`, in degrees. A set of axes gives no turn.
class CBRotationSetAxis : public RotationBinding {
 public:
  static void Describe(Fields<CBRotationSetAxis>& fields);

  CBAxis Axis = CBAxis::Z;
  float BaseValue = 0;
  float Scale = 360;

 private:
  Quat Rotation() const override;
};

/// Turns to the quaternion view.
class CBRotationSetQuaternion : public RotationBinding {
 private:
  Quat Rotation() const override { return cubby->qValue(); }
};

/// Gives its targets the scale 1, mirrored along `AxisToFlip` while the cell is true.
class CBScaleInvertAxis : public CubbyBinding {
 public:
  static void Describe(Fields<CBScaleInvertAxis>& fields);

  CBScaleInvertAxis() : CubbyBinding(Initially::AtStart) {}

  std::vector<Ref<SceneObject>> TargetsToControl;
  CBAxis AxisToFlip = CBAxis::NONE;

 private:
  void Apply() override;
};

}  // namespace skyhook
