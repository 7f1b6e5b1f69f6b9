/*
 * Small components for building levels: one swaps in a platform template, one shifts its object at
 * random, and one blinks a child. The first two act once at the start, the last on every frame.
 */
#include "combat/levels/level_pieces.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/graphics/editor_drawing.h"
#include "engine/scene/templates.h"

namespace skyhook {
namespace {

constexpr float kBlinkSeconds = 0.5f;

}  // namespace

void GroundCrustPlatform::Describe(Fields<GroundCrustPlatform>& fields) {
  fields.Add("Template", &GroundCrustPlatform::Template);
  fields.Add("Width", &GroundCrustPlatform::Width);
  fields.Add("Height", &GroundCrustPlatform::Height);
}

// Gives a newly placed platform its default template, which has to be set by the time OnStart
// copies it.
void GroundCrustPlatform::OnPlaced() { Template = LoadTemplate("Prefabs/GroundCrustDefaultPlatform_prefab"); }

void GroundCrustPlatform::OnStart() {
  Instantiate(*Template, Object().Position(), Object().Rotation()).SetParent(Object());
}

void GroundCrustPlatform::OnDrawEditor() {
  const Vec3 middle = Object().Position();
  const Vec3 toEdge = Object().Right() * (Width / 2);
  EditorDrawing::Line(middle - toEdge, middle + toEdge, kWhite);
  EditorDrawing::Line(middle, middle - Object().Up() * Height, kWhite);
}

void GroundCrustLateralRandomShift::OnStart() {
  // With a width of 5 the draw from 0 to 5 becomes a shift from -2.5 to 2.5, along the object's
  // own right, so a tilted object moves along its tilt.
  Object().Move(Object().Right() * (Random::Float(0, Width) - Width / 2));
  Destroy(*this);
}

void GroundCrustProperties::OnFrame() {
  if (Object().ChildCount() != 1) return;
  // The child shows for the first quarter of each half second: at 1.3 seconds the remainder is
  // 0.3, so it is hidden.
  Object().Child(0).SetActive(Repeat(Clock::Time(), kBlinkSeconds) < kBlinkSeconds / 2);
}

}  // namespace skyhook
