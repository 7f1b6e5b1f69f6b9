/*
 * Gives objects a random pose when they are created or started, with no work in each frame. New
 * turns multiply the present rotation from the left, so they act about fixed axes: the world's
 * where the world rotation is used, and the parent's in RandomlyRotateAroundAxis, which uses the
 * local one.
 */
#include "framework/animators/random_poses.h"

#include "engine/base/random.h"
#include "engine/graphics/editor_drawing.h"

namespace skyhook {
namespace {

Quat RandomQuarterTurns() { return Euler(0, 0, 90 * static_cast<float>(Random::Int(0, 4))); }

/// A point of the box of that size around the origin.
Vec3 RandomWithin(Vec3 size) {
  // A size of 2 draws from -2 to 2 and is halved to at most 1 either way; a size of 0 leaves that
  // axis alone.
  return Vec3{Random::Float(-size.x, size.x), Random::Float(-size.y, size.y), Random::Float(-size.z, size.z)} / 2.0f;
}

}  // namespace

void SpinRandomly90DegreesOnZAxis::OnCreate() { Object().SetRotation(RandomQuarterTurns() * Object().Rotation()); }

void RandomlyRotateAroundAxis::Describe(Fields<RandomlyRotateAroundAxis>& fields) {
  fields.Add("RotateAroundXAxis", &RandomlyRotateAroundAxis::RotateAroundXAxis);
  fields.Add("RotateAroundYAxis", &RandomlyRotateAroundAxis::RotateAroundYAxis);
  fields.Add("RotateAroundZAxis", &RandomlyRotateAroundAxis::RotateAroundZAxis);
  fields.Add("RotationAmountLimit", &RandomlyRotateAroundAxis::RotationAmountLimit);
}

void RandomlyRotateAroundAxis::OnStart() {
  const float angle = Random::Float(-RotationAmountLimit, RotationAmountLimit);
  Quat turn = kNoRotation;
  // Each flag replaces the turn before it, so the turns never combine. With no flag set the object
  // keeps its rotation.
  if (RotateAroundXAxis) turn = AngleAxis(angle, kRight);
  if (RotateAroundYAxis) turn = AngleAxis(angle, kUp);
  if (RotateAroundZAxis) turn = AngleAxis(angle, kForward);
  Object().SetLocalRotation(turn * Object().LocalRotation());
}

void PerturbRandomly::Describe(Fields<PerturbRandomly>& fields) {
  fields.Add("PerturbOnCreation", &PerturbRandomly::PerturbOnCreation);
  fields.Add("SizeOfTranslation", &PerturbRandomly::SizeOfTranslation);
  fields.Add("SizeOfRotation", &PerturbRandomly::SizeOfRotation);
  fields.Add("RotateRandom90Degrees", &PerturbRandomly::RotateRandom90Degrees);
}

void PerturbRandomly::PerturbThyself() {
  // Both the nudge and the turn start from the present pose, so calling this again adds to the
  // last result.
  Object().Move(RandomWithin(SizeOfTranslation));
  Quat turn = Euler(RandomWithin(SizeOfRotation));
  // The quarter turn goes on the left, so it acts after the small turn and about the world's z,
  // not a tilted one.
  if (RotateRandom90Degrees) turn = RandomQuarterTurns() * turn;
  Object().SetRotation(turn * Object().Rotation());
}

void PerturbRandomly::OnCreate() {
  if (PerturbOnCreation) PerturbThyself();
}

// The box is centred on the present position, so once the object has been nudged it no longer
// marks the range that the nudge was drawn from.
void PerturbRandomly::OnDrawEditor() { EditorDrawing::WireBox(Object().Position(), SizeOfTranslation, kWhite); }

}  // namespace skyhook
