/*
 * Keeps one Box2D fixture in line with one collider. Update compares the outline, trigger flag,
 * body and pose within the body with those of the present fixture, and on a difference replaces it
 * through Leave and Enter. A collider without a body gets a static one of its own, which is moved
 * and not rebuilt when only the pose changes.
 */
#include "engine/physics2d/box2d/part.h"

#include <algorithm>

#include "engine/base/log.h"

namespace skyhook::box2d {
namespace {

/// A part's pose within its body comes from two world poses, so it wavers by their rounding.
constexpr float kPoseTolerance = 1e-3f;

Pose Within(const Pose& outer, const Pose& pose) {
  // With the outer pose at (1, 0) and turned by 90 degrees, a point at (1, 2) lies at (2, 0)
  // within it.
  return {FromBox2D(b2MulT(b2Rot(outer.radians), ToBox2D(pose.position - outer.position))),
          pose.radians - outer.radians};
}

bool NearlyEqual(const Pose& a, const Pose& b) {
  // Full turns drop out: 3.1415 and -3.1415 count as about 0.0002 apart.
  const float turn = std::remainder(a.radians - b.radians, 2 * kPi);
  return Length(a.position - b.position) + std::abs(turn) < kPoseTolerance;
}

}  // namespace

void Part::Update(Body* body) {
  if (collider_.IsDestroyed()) return Leave();
  const Pose pose = PoseOf(collider_.Object(), collider_.Offset());
  const Outline outline = collider_.WorldOutline();
  if (!IsSanePose(pose) || !IsSane(Vec3(outline.size, 0))) {
    Log::Error("{}: the pose or size of the 2D collider is not a number", collider_.Object().Name());
    return Leave();
  }

  // A static part keeps the default pose here, so moving it does not look like a difference below.
  const Pose poseWithinBody = body ? Within(PoseOf(body->Owner().Object()), pose) : Pose{};
  // The test for a missing fixture has to come first, since a later one reads from the fixture.
  if (!fixture_ || body != body_ || outline != outline_ || fixture_->IsSensor() != collider_.IsTrigger() ||
      !NearlyEqual(poseWithinBody, poseWithinBody_)) {
    Leave();
    body_ = body;
    outline_ = outline;
    poseWithinBody_ = poseWithinBody;
    Enter();
  }
  if (!body) fixture_->GetBody()->SetTransform(ToBox2D(pose.position), pose.radians);
}

void Part::Leave() {
  if (!fixture_) return;
  if (body_) {
    body_->Native().DestroyFixture(fixture_);
  } else {
    world_.DestroyBody(fixture_->GetBody());
  }
  fixture_ = nullptr;
  body_ = nullptr;
}

void Part::Enter() {
  const Vec2 halfSize = glm::max(outline_.size, kMinColliderSize) / 2.0f;
  b2PolygonShape box;
  box.SetAsBox(halfSize.x, halfSize.y, ToBox2D(poseWithinBody_.position), poseWithinBody_.radians);
  b2CircleShape circle;
  circle.m_radius = halfSize.x;
  circle.m_p = ToBox2D(poseWithinBody_.position);

  b2FixtureDef definition;
  definition.shape = outline_.kind == Outline::Kind::Box ? static_cast<b2Shape*>(&box) : &circle;
  definition.friction = std::max(0.0f, collider_.Friction());
  definition.isSensor = collider_.IsTrigger();
  // Part::Of reads this pointer back, so a part must stay at its address while its fixture exists.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);

  const b2BodyDef staticBody;
  fixture_ = (body_ ? &body_->Native() : world_.CreateBody(&staticBody))->CreateFixture(&definition);
}

}  // namespace skyhook::box2d
