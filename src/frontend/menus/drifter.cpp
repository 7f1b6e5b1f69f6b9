#include "frontend/menus/drifter.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "framework/gui/mr.h"

namespace skyhook {
namespace {

/// A crossing begins and ends this many screen widths beyond the edges, out of sight.
constexpr float kWings = 0.15f;

/// Sideways motion is slower than that up and down, so that a toy wanders rather than swings on a line.
constexpr float kSidewaysPace = 0.62f;

/// The point that the camera sees at `pixel`, on the plane `distance` ahead of it.
Vec3 PointSeen(const Camera& camera, Vec2 pixel, float distance) {
  const Camera::Ray ray = camera.ScreenPointToRay(pixel);
  return ray.origin + ray.direction * (distance / Dot(ray.direction, camera.Object().Forward()));
}

}  // namespace

void ReadField(const FieldSource& source, Drifter::Spot& spot) {
  Vec3 numbers;
  ReadField(source, numbers);
  spot = {Vec2(numbers), numbers.z};
}

void Drifter::Describe(Fields<Drifter>& fields) {
  fields.Add("spot", &Drifter::spot);
  fields.Add("portrait", &Drifter::portrait);
  fields.Add("distance", &Drifter::distance);
  fields.Add("bob", &Drifter::bob);
  fields.Add("sway", &Drifter::sway);
  fields.Add("period", &Drifter::period);
  fields.Add("spin", &Drifter::spin);
  fields.Add("crossing", &Drifter::crossing);
}

void Drifter::OnLateFrame() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const float time = Clock::UnscaledTime();
  const float phase = 2 * kPi * time / period;
  const Vec2 wave(std::sin(phase * kSidewaysPace), std::sin(phase));

  auto [place, size] = Screen::IsPortrait() ? portrait.value_or(spot) : spot;
  if (crossing > 0) {
    const float course = 1 + 2 * kWings;
    place.x = Repeat(place.x + kWings + course * time / crossing, course) - kWings;
  }

  const float unitPixels = size * MR::MINAXIS() / kUnitsAcross;
  const Vec2 pixel = Vec2(place.x, 1 - place.y) * Screen::Size() + bob * wave * unitPixels;
  const Vec3 position = PointSeen(*camera, pixel, distance);
  Object().SetPosition(position);
  Object().SetLocalScale(Vec3(Distance(position, PointSeen(*camera, pixel + Vec2(unitPixels, 0), distance))));
  Object().SetRotation(Euler(sway * Vec3(wave.y, wave.x, wave.x)) * restingRotation_ * Euler(spin * time));
}

}  // namespace skyhook
