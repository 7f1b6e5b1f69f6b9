#include "support/pilots/ship_pilot.h"

#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "rescue/state/flight_state.h"
#include "support/pilots/ship_route.h"

namespace skyhook {
namespace {

constexpr float kLongestTaskSeconds = 600;

// Of the company shuttle.
constexpr float kDrag = 0.2f;
constexpr float kAngularDrag = 2;
constexpr float kRestingHeight = 1.9f;
constexpr float kShipRadius = 2;

constexpr float kApproachHeight = 5;
constexpr float kSteepestRoll = 35;
constexpr size_t kPointsAhead = 3;

float Gravity() { return -Physics::Gravity().y; }

/// How briskly the ship can be flown. Thrust grows with gravity, so the same path takes less time where that is strong.
float Tempo() { return std::sqrt(Gravity()); }

/// The velocity that closes `way` and comes to rest at its end.
Vec2 Closing(Vec2 way, float topSpeed) {
  const float rate = std::min(0.2f * Tempo(), 0.28f);
  return Normalized(way) * std::min(rate * Length(way), topSpeed);
}

/// A swivelled engine shoves the ship the wrong way while it rolls it. This is the sideways speed that it has gained by
/// that, and will lose again on coming back to the roll at which it cruises at `cruiseSpeed`.
float SpeedFromRolling(float cruiseSpeed) {
  if (STATE::skyhookControlType != SkyhookControlType::BOTTOM_SLIDER) return 0;
  const auto& body = STATE::goPlayer->RequireComponent<Rigidbody>();
  const float lean = -STATE::goPlayer->Up().x;
  const float cruiseLean = -std::sin(std::atan(kDrag * cruiseSpeed / Gravity()));
  return body.AngularVelocity().z + kAngularDrag * (lean - cruiseLean);
}

}  // namespace

Vec2 ShipPilot::Position() { return STATE::goPlayer->Position(); }
Vec2 ShipPilot::Velocity() { return STATE::goPlayer->RequireComponent<Rigidbody>().Velocity(); }

void ShipPilot::FlyTo(Vec2 place) {
  // A landed ship is too near the ground to plan from.
  const float climb = std::max(kApproachHeight - 1 - HeightAboveGround(Position()), 0.0f);
  const std::vector<RoutePoint> route = PlanShipRoute(Position() + Vec2(0, climb), place, isDangerous);
  const auto ahead = [&](size_t index) { return route[std::min(index, route.size() - 1)]; };
  const auto distanceTo = [&](size_t index) { return Length(ahead(index).position - Position()); };

  size_t nearest = 0;
  const auto arrived = [&] { return Length(place - Position()) < 1.5f && Length(Velocity()) < 0.6f * Tempo(); };
  RepeatUntil(arrived, "the flight's end", [&] {
    while (distanceTo(nearest + 1) < distanceTo(nearest)) ++nearest;
    float room = Physics::kEndless;
    for (size_t i = 0; i <= 2 * kPointsAhead; ++i) room = std::min(room, ahead(nearest + i).clearance + 0.3f * i);
    const float topSpeed = (0.5f + 0.4f * std::max(room - kShipRadius, 0.0f)) * Tempo();
    const float speed = Length(Closing({distanceTo(nearest + 4 * kPointsAhead), 0}, topSpeed));
    const Vec2 way = ahead(nearest + kPointsAhead).position - Position();
    Steer(Normalized(way) * std::max(speed, Length(Closing(way, topSpeed))));
  });
}

void ShipPilot::LandBelow(Vec2 place) {
  FlyTo(place + Vec2(0, kApproachHeight - HeightAboveGround(place)));
  const auto nearlyDown = [] { return HeightAboveGround(Position()) < kRestingHeight + 0.25f; };
  RepeatUntil(nearlyDown, "the descent's end", [&] { Descend(place.x); });
  WaitUntil([] { return STATE::YouAreLanded; }, "the touchdown");
}

void ShipPilot::HoverUntil(Vec2 place, const std::function<bool()>& done, std::string_view awaited) {
  RepeatUntil(done, awaited, [&] { Steer(Closing(place - Position(), 2 * Tempo())); });
}

void ShipPilot::WaitUntil(const std::function<bool()>& done, std::string_view awaited) {
  hands_.LetGo();
  RepeatUntil(done, awaited, [&] { RunFrame(); });
  hands_.LetGo();
}

void ShipPilot::Steer(Vec2 wantedVelocity) {
  // Sideways the ship has to roll first, so it is asked for less.
  const Vec2 gain{std::min(0.5f * Tempo(), 0.55f), 1.6f * Tempo()};
  const Vec2 error = wantedVelocity - Velocity() + Vec2(SpeedFromRolling(wantedVelocity.x), 0);
  Vec2 push = gain * error + kDrag * Velocity() + Vec2(0, Gravity());
  const float roll = Clamp(Degrees(std::atan2(-push.x, std::max(push.y, Gravity()))), -kSteepestRoll, kSteepestRoll);
  push.y = std::max(push.y, 0.2f * Gravity());
  hands_.Work(roll, push.y / std::max(STATE::goPlayer->Up().y, 0.7f));
  RunFrame();
}

void ShipPilot::RepeatUntil(const std::function<bool()>& done, std::string_view awaited,
                            const std::function<void()>& frame) {
  Vec2 lastSeen{};
  for (float seconds = 0;; seconds += Clock::kFrameSeconds) {
    if (STATE::YouAreDead() || seconds > kLongestTaskSeconds) {
      throw std::runtime_error(fmt::format("the pilot {} at ({:.1f}, {:.1f}) before {}",
                                           STATE::YouAreDead() ? "crashed" : "gave up", lastSeen.x, lastSeen.y,
                                           awaited));
    }
    if (done()) return;
    if (STATE::goPlayer) lastSeen = Position();
    frame();
  }
}

void ShipPilot::Descend(float x) {
  const float height = HeightAboveGround(Position()) - kRestingHeight;
  Steer({Closing({x - Position().x, 0}, Tempo()).x, -(0.3f + 0.3f * std::min(height, kApproachHeight)) * Tempo()});
}

void ShipPilot::RunFrame() {
  if (beforeFrame) beforeFrame();
  hands_.WorkButtons(std::exchange(weapon_, std::nullopt));
  game_.RunFrames(1);
}

}  // namespace skyhook
