#include "support/pilots/rocket_pilot.h"

#include <cmath>

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/menus/cm_wave_results.h"
#include "criticalmass/payload/cm_goal_controller.h"
#include "criticalmass/payload/cm_payload_controller.h"
#include "criticalmass/playing/criticalmass_playing.h"
#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/tour/cm_level_explainer_basic.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "support/pilots/lightning_watch.h"
#include "support/pilots/rocket_hands.h"
#include "support/pilots/rocket_route.h"

namespace skyhook {
namespace {

constexpr float kTimeLimitSeconds = 300;

/// Without headway for this long, the pilot looks for a way anew.
constexpr float kPatienceSeconds = 6;

// Speeds are in units a second.
constexpr float kSlowest = 1.5f;
constexpr float kSpeedPerClearance = 1.7f;
constexpr float kFinalApproachRate = 1.5f;

// Before lightning the pilot stops some waypoints short, and then dashes through with some seconds in hand.
constexpr size_t kRunUp = 3;
constexpr float kStandstillSpeed = 0.8f;
constexpr float kDashSpeed = 5;
constexpr float kTimeInHand = 0.35f;

/// How fast, as a rate a second, a wrong velocity is put right.
constexpr float kVelocityGain = 9;

/// The damping ratio of the payload's swing.
constexpr float kSwingDamping = 0.6f;
constexpr float kUnladenLagSeconds = 0.35f;

/// How far ahead on the route the pilot aims.
constexpr float kAimDistance = 1.3f;

/// Narrows slow the pilot down within this many waypoints.
constexpr size_t kForesight = 4;

/// Steers along a route. It does not steer the rocket itself but its lead point, where it would come to rest: the
/// rocket follows that with a lag, which is just what calms the payload's swing.
class RocketPilot {
 public:
  explicit RocketPilot(GameTest& game) : game_(game), hands_(game), attempt_(FindComponent<criticalmass_playing>()) {}

  testing::AssertionResult Fly() {
    if (FindComponent<CMLevelExplainerBasic>()) hands_.SkipTour();
    game_.RunFrames(2);
    game_.RunUntil([] { return CMGlobals::cmpc->Enabled(); }, "the end of the tour");
    for (float seconds = 0; !attempt_->cmwr; seconds += Clock::kFrameSeconds) {
      if (seconds > kTimeLimitSeconds) return Failure("ran out of time");
      if (route_.empty() || carrying_ != Level().IsPayloadCaptured() || stalledSeconds_ > kPatienceSeconds) Plan();
      if (route_.empty()) return Failure("found no way");
      lightning_.Observe();
      hands_.Push(ForceFor(LeadVelocity()));
      game_.RunFrames();
    }
    hands_.LetGo();
    return attempt_->cmwr->Completed ? testing::AssertionSuccess() : Failure(attempt_->cmwr->Reason);
  }

 private:
  static CMLevelController& Level() { return *CMGlobals::cmlc; }
  static SceneObject& Payload() { return Level().payloads.front()->Object(); }
  static Vec2 PayloadPosition() { return Payload().Position(); }
  static Vec2 PayloadVelocity() { return Payload().RequireComponent<Rigidbody>().Velocity(); }
  static Vec2 Position() { return CMGlobals::cmpc->Object().Position(); }
  static Vec2 Velocity() { return CMGlobals::cmpc->rb->Velocity(); }

  Vec2 Target() const { return carrying_ ? Vec2(Level().goals.front()->Object().Position()) : PayloadPosition(); }

  testing::AssertionResult Failure(std::string_view what) const {
    return testing::AssertionFailure() << fmt::format(
               "{} at ({:.1f}, {:.1f}) after {:.0f} s, bound for the {} at ({:.1f}, {:.1f})", what, Position().x,
               Position().y, CMGlobals::MissionTimer, carrying_ ? "goal" : "payload", Target().x, Target().y);
  }

  void Plan() {
    carrying_ = Level().IsPayloadCaptured();
    route_ = PlanRocketRoute(Position(), Target(), carrying_);
    crossings_ = lightning_.CrossingsOf(route_, carrying_);
    dashing_ = false;
    next_ = 0;
    stalledSeconds_ = 0;
    // A payload is taken only from nearer than the beam's length.
    if (!carrying_ && !route_.empty()) route_.back().point = Lerp(route_.back().point, Target(), 0.15f);
  }

  float Lag() const {
    return carrying_ ? 2 * kSwingDamping * std::sqrt(kBeamLength / CMGlobals::WorldGravity()) : kUnladenLagSeconds;
  }

  Vec2 LeadPoint() const {
    return Position() + Lag() * Vec2(carrying_ ? PayloadVelocity().x : Velocity().x, Velocity().y);
  }

  Vec2 LeadVelocity() {
    const Vec2 lead = LeadPoint();
    stalledSeconds_ += Clock::kFrameSeconds;
    const size_t limit = FarthestSafeWaypoint();
    while (next_ < limit && Length(route_[next_].point - lead) < kAimDistance) {
      ++next_;
      stalledSeconds_ = 0;
    }
    const float way = Length(route_[next_].point - lead) + Length(route_[limit].point - route_[next_].point);
    const float speed = std::min(dashing_ ? kDashSpeed : CruisingSpeed(), kFinalApproachRate * way);
    return Normalized(route_[next_].point - lead) * speed;
  }

  float CruisingSpeed() const {
    float clearance = route_[next_].clearance;
    for (size_t i = next_ - std::min(next_, kForesight); i < std::min(next_ + kForesight, route_.size()); ++i) {
      clearance = std::min(clearance, route_[i].clearance);
    }
    return std::max(kSlowest, kSpeedPerClearance * clearance);
  }

  /// The end of the route, or the place to wait at for the next bolt of lightning.
  size_t FarthestSafeWaypoint() {
    if (dashing_ && HasPassed(crossings_.front())) {
      crossings_.erase(crossings_.begin());
      dashing_ = false;
    }
    if (!dashing_ && !crossings_.empty() && next_ >= WaitingPlace(crossings_.front())) {
      stalledSeconds_ = 0;
      dashing_ = HasTimeToCross(crossings_.front());
    }
    const size_t pending = dashing_ ? 1 : 0;
    return pending < crossings_.size() ? WaitingPlace(crossings_[pending]) : route_.size() - 1;
  }

  size_t WaitingPlace(const LightningWatch::Crossing& crossing) const {
    return crossing.first - std::min(crossing.first, kRunUp);
  }

  bool HasPassed(const LightningWatch::Crossing& crossing) const {
    return NearestWaypoint(Position()) > crossing.last &&
           (!carrying_ || NearestWaypoint(PayloadPosition() + Vec2(0, kBeamLength)) > crossing.last);
  }

  size_t NearestWaypoint(Vec2 point) const {
    const auto distance = [point](const Waypoint& waypoint) { return Length(waypoint.point - point); };
    return std::ranges::min_element(route_, {}, distance) - route_.begin();
  }

  bool HasTimeToCross(const LightningWatch::Crossing& crossing) const {
    if (Length(Velocity()) > kStandstillSpeed) return false;
    if (carrying_ && Length(PayloadVelocity()) > kStandstillSpeed) return false;
    // The rocket darts sideways at once and the payload trails it, but the two gather height together.
    const Vec2 toEntry = glm::abs(route_[crossing.first].point - Position());
    const float entry = std::max(toEntry.x / kDashSpeed, SecondsToDash(toEntry.y));
    const float trailing = carrying_ ? Lag() / 2 : 0;
    const float exit = SecondsToDash(Length(route_[crossing.last].point - Position())) + trailing;
    return lightning_.IsOffDuring(crossing, entry - kTimeInHand, exit + kTimeInHand);
  }

  /// From rest, and with the lag.
  float SecondsToDash(float way) const {
    float seconds = 0;
    while (kDashSpeed * (seconds - Lag() * (1 - std::exp(-seconds / Lag()))) < way) seconds += Clock::kFrameSeconds;
    return seconds;
  }

  Vec2 ForceFor(Vec2 leadVelocity) const {
    const float gravity = CMGlobals::WorldGravity();
    // Any command releases the rocket, but the taps of a mere hover can all fall on frames without a physics step.
    if (CMGlobals::cmpc->rb->IsKinematic()) return {0, 2 * gravity};
    const Vec2 acceleration = (leadVelocity - Velocity()) / Lag();
    if (!carrying_) return acceleration + Vec2(0, gravity);

    // The rocket gives way towards the side that the payload has swung to.
    const float swing = PayloadPosition().x - Position().x;
    const float wantedSpeedX = leadVelocity.x + swing * Lag() * gravity / kBeamLength;
    const float payloadMass = CMGlobals::WorldPayloadFraction();
    return {kVelocityGain * (wantedSpeedX - Velocity().x) - payloadMass * gravity * swing / kBeamLength,
            (1 + payloadMass) * (acceleration.y + gravity)};
  }

  GameTest& game_;
  RocketHands hands_;
  Ref<criticalmass_playing> attempt_;
  LightningWatch lightning_;
  RocketRoute route_;
  std::vector<LightningWatch::Crossing> crossings_;  ///< those still ahead
  bool dashing_ = false;
  size_t next_ = 0;
  bool carrying_ = false;
  float stalledSeconds_ = 0;
};

}  // namespace

testing::AssertionResult RocketPilotWins(GameTest& game) {
  game.RunUntil(CMGlobals::IsEntireGameReadyToPlay, "the level");
  game.RunFrames(2);
  return RocketPilot(game).Fly();
}

}  // namespace skyhook
