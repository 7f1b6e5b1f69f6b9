/*
 * Reads the speed of one body in each physics step, looks up a drag for it on a curve, and gives
 * the scaled result to each controlled body.
 */
#include "lander2d/utilities/lander2d_rb2d_speed_to_drag_controller.h"

namespace skyhook {
namespace {

float EvaluateEased(const Curve& curve, float time) {
  for (size_t i = 1; i < curve.keys.size(); ++i) {
    const Curve::Key& from = curve.keys[i - 1];
    const Curve::Key& to = curve.keys[i];
    if (time > from.time && time < to.time) {
      return Lerp(from.value, to.value, glm::smoothstep(from.time, to.time, time));
    }
  }
  return curve.Evaluate(time);
}

}  // namespace

void Lander2DRB2DSpeedToDragController::Describe(Fields<Lander2DRB2DSpeedToDragController>& fields) {
  fields.Add("ControllingRigidbody", &Lander2DRB2DSpeedToDragController::ControllingRigidbody);
  fields.Add("ControlledRigidbodies", &Lander2DRB2DSpeedToDragController::ControlledRigidbodies);
  fields.Add("VelocityVsDrag", &Lander2DRB2DSpeedToDragController::VelocityVsDrag);
  fields.Add("DragMultiplier", &Lander2DRB2DSpeedToDragController::DragMultiplier);
}

void Lander2DRB2DSpeedToDragController::OnPlaced() {
  VelocityVsDrag = {{{0, 1}, {2, 1}, {5, 0}}};
  // The field's own default of 0 would cancel the drag.
  DragMultiplier = 1;
}

void Lander2DRB2DSpeedToDragController::OnPhysicsStep() {
  const float drag = EvaluateEased(VelocityVsDrag, Length(ControllingRigidbody->Velocity())) * DragMultiplier;
  for (const Ref<Rigidbody2D>& body : ControlledRigidbodies) body->SetDrag(drag);
}

}  // namespace skyhook
