/*
 * Publishes the height of the kill plane and returns bodies that fall below it to their starting
 * pose. The two components meet only in the shared height cell, which is read in every frame.
 */
#include "lander2d/fate/kill_plane.h"

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/graphics/editor_drawing.h"

namespace skyhook {
namespace {

constexpr float kSitStillSeconds = 0.5f;

constexpr int kZigzagReach = 10;
constexpr Color kZigzagColor{1, 0.25f, 0.25f};

}  // namespace

void Lander2DSetYKillPlane::OnStart() { CBM::Lander2D::YKillPlane().SetfValue(Object().Position().y); }

void Lander2DSetYKillPlane::OnDrawEditor() {
  // Even steps lie at the object's height and odd ones a unit below, which draws the zigzag.
  const auto corner = [this](int x) { return Object().Position() + Vec3(x, x % 2 == 0 ? 0 : -1, 0); };
  for (int x = -kZigzagReach; x < kZigzagReach; ++x) EditorDrawing::Line(corner(x), corner(x + 1), kZigzagColor);
}

void Lander2DYKillWatcher::OnStart() {
  body_ = RequireComponent<Rigidbody2D>();
  startPosition_ = body_->Position();
  startRotation_ = body_->Rotation();
}

void Lander2DYKillWatcher::OnFrame() {
  if (Object().Position().y < CBM::Lander2D::YKillPlane().fValue()) {
    CBM::Lander2D::SignalEngineStop().Poke();
    // The timer is refilled in each frame below the plane, so the half second counts from the last
    // of them.
    waitTimerToSitStill_ = kSitStillSeconds;
  }
  if (waitTimerToSitStill_ <= 0) return;

  waitTimerToSitStill_ -= Clock::DeltaTime();
  body_->MovePosition(startPosition_);
  body_->MoveRotation(startRotation_);
  // Both velocities are cleared as well, or the body would carry the speed of its fall into the
  // new start.
  body_->SetAngularVelocity(0);
  body_->SetVelocity(Vec2(0));
}

}  // namespace skyhook
