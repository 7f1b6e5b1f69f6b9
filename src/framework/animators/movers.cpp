/*
 * Moves objects by the clock. The spins set an angle worked out from the time and do not add up
 * steps, so equal rates stay in step. Both radar spinners hang the dish from a new pivot in
 * OnStart, after which `RadarBaseRoot` means the pivot that OnFrame turns.
 */
#include "framework/animators/movers.h"

#include "engine/base/clock.h"

namespace skyhook {
namespace {

// Degrees a second.
constexpr float kAirportRadarRate = 300;
constexpr float kCylinderRadarRate = -360;

/// Where a steady spin has got to. Whole turns are dropped in double precision, so it stays smooth after hours.
Quat SpinNow(float degreesPerSecond, Vec3 axis) {
  // At 300 degrees a second, 2.5 seconds make 750, which becomes 30. A negative rate gives an
  // angle from -360 to 0.
  return AngleAxis(static_cast<float>(std::fmod(degreesPerSecond * Clock::PreciseTime(), 360.0)), axis);
}

/// Hangs `part` from `pivot` without moving it, after putting the pivot where the part is.
SceneObject& HangFrom(SceneObject& pivot, SceneObject& part) {
  // The pivot must be placed before it takes the part, or moving it would carry the part along.
  pivot.SetPosition(part.Position());
  part.SetParent(pivot);
  return pivot;
}

}  // namespace

void SpinMe::OnStart() {
  if (RateOfSpin == 0) RateOfSpin = kDefaultRate;
}

// This replaces the local rotation, so a turn that the object started with is lost.
void SpinMe::OnFrame() { Object().SetLocalRotation(SpinNow(RateOfSpin, kUp)); }

void PingpongAlongAxes::Describe(Fields<PingpongAlongAxes>& fields) {
  fields.Add("Distance", &PingpongAlongAxes::Distance);
  fields.Add("Period", &PingpongAlongAxes::Period);
  fields.Add("Axes", &PingpongAlongAxes::Axes);
  fields.Add("age", &PingpongAlongAxes::age);
}

void PingpongAlongAxes::OnFrame() {
  age += Clock::DeltaTime();
  const float phase = Period > 0 ? Repeat(age / Period, 1) : 0;
  // The factor rises and falls in a straight line: 0.5 at phase 0.25, 1 at 0.5, and 0.5 again at
  // 0.75. A period of 0 or less holds the object at its parent's origin.
  Object().SetLocalPosition(Axes * Distance * (1 - std::abs(1 - 2 * phase)));
}

void airport1_radar_spinner::Describe(Fields<airport1_radar_spinner>& fields) {
  fields.Add("RadarBaseRoot", &airport1_radar_spinner::RadarBaseRoot);
}

void airport1_radar_spinner::OnStart() {
  RadarBaseRoot = HangFrom(SceneObject::Create("airport1_radar_spinner"), *RadarBaseRoot);
}

void airport1_radar_spinner::OnFrame() {
  if (RadarBaseRoot) RadarBaseRoot->SetLocalRotation(SpinNow(kAirportRadarRate, kUp));
}

void cylinder4_radar_spinner::Describe(Fields<cylinder4_radar_spinner>& fields) {
  fields.Add("RadarBaseRoot", &cylinder4_radar_spinner::RadarBaseRoot);
}

void cylinder4_radar_spinner::OnStart() {
  SceneObject& dish = *RadarBaseRoot;
  SceneObject& pivot = SceneObject::Create("cylinder4_radar_spinner");
  // Beside the dish under the same parent, the pivot turns about the model's axes and not the
  // world's.
  pivot.SetParent(dish.Parent(), Keep::LocalPose);
  RadarBaseRoot = HangFrom(pivot, dish);
  dish.SetLocalRotation(kNoRotation);
}

void cylinder4_radar_spinner::OnFrame() {
  if (RadarBaseRoot) RadarBaseRoot->SetLocalRotation(SpinNow(kCylinderRadarRate, kForward));
}

}  // namespace skyhook
