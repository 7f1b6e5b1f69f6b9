/*
 * Drives one employee from a single routine, Live, which in each unpaused frame either wanders or
 * makes for the waiting ship. Both ways end in Go, which turns the figure and sets the animation's
 * pace. Board hands the figure to a tween and destroys this component, which ends the routine.
 */
#include "rescue/employees/rescuee_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "framework/sound/audio.h"
#include "framework/timers/tween_position_and_scale_and_destroy.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/radar/radar_system.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

// The animator's parameters.
constexpr const char* s_speed = "speed";
constexpr const char* s_wave = "wave";

constexpr Vec3 kBlipOffset{0, 2, 0};

/// How long the ship has to stand before anybody trusts it to stay.
constexpr float kShipWaitSeconds = 1;

/// A figure turns back this far short of its site's ends.
constexpr float kEdgeMargin = 1.5f;
constexpr float kShortestWhimSeconds = 2;
constexpr float kLongestWhimSeconds = 5;

constexpr Vec3 kHatchOffset{0, 0, -2};
constexpr float kScaleAtHatch = 0.2f;
constexpr float kBoardingSeconds = 0.5f;

}  // namespace

float RescueeController::SetFacing(int facing) {
  const float yaw = facing < 0 ? 270 : (facing > 0 ? 90 : 180);
  Object().SetRotation(Euler(0, yaw, 0));
  return yaw;
}

void RescueeController::OnStart() {
  animator_ = RequireComponent<Animator>();
  blip_ = RadarSystem::AddBlip(Object().Position(), kGreen, kBlipOffset);
  Run(Live());
}

Routine RescueeController::Live() {
  while (!IsDestroyed()) {
    co_await NextFrame();
    if (Clock::IsPaused()) continue;
    // The clock also runs while the figure makes for the ship, so if the ship leaves, the next
    // whim comes the sooner.
    secondsSinceDecision_ += Clock::DeltaTime();
    // Keeps x and y but resets the depth, so that no drift from the animation adds up.
    Object().SetPosition({Vec2(Object().Position()), RescueeFactory::RescueeNominalZ});
    if (IsShipWaiting()) {
      MakeFor(*STATE::goPlayer);
    } else {
      Wander();
    }
  }
}

bool RescueeController::IsShipWaiting() const {
  // The null test has to come first, as the position is read below.
  if (!STATE::goPlayer || STATE::YouAreLandedTime < kShipWaitSeconds) return false;
  const float shipX = STATE::goPlayer->Position().x;
  return shipX >= xLeftLimit && shipX <= xRightLimit;
}

void RescueeController::Go(int facing, float pace) {
  facing_ = facing;
  SetFacing(facing);
  animator_->SetFloat(s_speed, pace);
}

void RescueeController::Wander() {
  const float x = Object().Position().x;
  // With a left limit of -5 the figure turns at -3.5. The ends are tested before the whim because
  // Decide sets the clock to 0, which keeps a whim from overruling the turn in the same frame.
  if (x <= xLeftLimit + kEdgeMargin) Decide(1);
  if (x >= xRightLimit - kEdgeMargin) Decide(-1);
  // The threshold is drawn anew in each frame: no whim comes before 2 seconds, and one is certain
  // by 5. The new facing is -1, 0 or 1.
  if (secondsSinceDecision_ >= Random::Float(kShortestWhimSeconds, kLongestWhimSeconds)) Decide(Random::Int(-1, 2));
}

void RescueeController::Decide(int facing) {
  secondsSinceDecision_ = 0;
  Go(facing, facing == 0 ? 0 : xVelocityWalkAround);
  if (facing == 0) animator_->SetTrigger(s_wave);
}

void RescueeController::MakeFor(SceneObject& ship) {
  const float way = ship.Position().x - Object().Position().x;
  if (std::abs(way) > xProximityRequiredForBoarding) {
    Go(way < 0 ? -1 : 1, xVelocityRunToPlayer);
  } else {
    Board(ship);
  }
}

void RescueeController::Board(SceneObject& ship) {
  AUDIO::PlayBoardingChirp();
  animator_->SetFloat(s_speed, 0);
  // Passing facing_ again keeps the figure's present direction and yields its angle for the tween.
  TweenPositionAndScaleAndDestroy::Attach(Object(), ship, kHatchOffset, kOne * kScaleAtHatch, SetFacing(facing_), 0,
                                          kBoardingSeconds);
  if (blip_) Destroy(blip_->Object());
  // Removes the component but leaves the figure to the tween. From here on the refs to this
  // employee test false.
  Destroy(*this);
}

}  // namespace skyhook
