/*
 * Turns a cell into a rotation or a mirrored scale. The rotation base asks the derived class for a
 * quaternion and sets it in local or world space; the scale binding works on a list of targets
 * instead of its own object. Both replace what was there rather than adding to it.
 */
#include "cubby/bindings/transform_bindings.h"

namespace skyhook {

void RotationBinding::Describe(Fields<RotationBinding>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("LocalCoordinates", &RotationBinding::LocalCoordinates);
}

void RotationBinding::Apply() {
  if (LocalCoordinates) {
    Object().SetLocalRotation(Rotation());
  } else {
    Object().SetRotation(Rotation());
  }
}

void CBRotationSetAxis::Describe(Fields<CBRotationSetAxis>& fields) {
  fields.Include<RotationBinding>();
  fields.Add("Axis", &CBRotationSetAxis::Axis);
  fields.Add("BaseValue", &CBRotationSetAxis::BaseValue);
  fields.Add("Scale", &CBRotationSetAxis::Scale);
}

Quat CBRotationSetAxis::Rotation() const {
  // With `BaseValue` 10 and `Scale` 90, a cell at 0.5 gives an angle of 55.
  const float angle = BaseValue + cubby->fValue() * Scale;
  switch (Axis) {
    case CBAxis::X: return Euler(angle, 0, 0);
    case CBAxis::Y: return Euler(0, angle, 0);
    case CBAxis::Z: return Euler(0, 0, angle);
    // A value other than exactly one of the three axes, such as a combination of them, gives no
    // rotation.
    default: return kNoRotation;
  }
}

void CBScaleInvertAxis::Describe(Fields<CBScaleInvertAxis>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("TargetsToControl", &CBScaleInvertAxis::TargetsToControl);
  fields.Add("AxisToFlip", &CBScaleInvertAxis::AxisToFlip);
}

void CBScaleInvertAxis::Apply() {
  // The axis is used as a bit mask, and 0 flips nothing. With the bits of X and Y both set, a true
  // cell gives the scale (-1, -1, 1).
  const int flipped = cubby->bValue() ? static_cast<int>(AxisToFlip) : 0;
  const auto sign = [flipped](CBAxis axis) { return flipped & static_cast<int>(axis) ? -1.0f : 1.0f; };
  for (const Ref<SceneObject>& target : TargetsToControl) {
    // Each component becomes 1 or -1, so a target's earlier size is not kept: a scale of 2 ends as
    // 1 or -1. Empty entries are skipped.
    if (target) target->SetLocalScale({sign(CBAxis::X), sign(CBAxis::Y), sign(CBAxis::Z)});
  }
}

}  // namespace skyhook
