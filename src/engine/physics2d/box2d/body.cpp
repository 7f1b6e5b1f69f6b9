/*
 * Carries the state of one 2D body between its component and Box2D around each step. FollowObject
 * brings over a pose that was set from outside, BeginStep loads mass, velocities and forces, and
 * EndStep copies the result back. Requests such as a force or a new position are swapped for an
 * empty value when they are taken, so each acts once.
 */
#include "engine/physics2d/box2d/body.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace skyhook::box2d {
namespace {

constexpr float kMinInertiaShare = 1e-3f;

b2Body& CreateDynamicBody(b2World& world) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  return *world.CreateBody(&definition);
}

}  // namespace

Body::Body(Rigidbody2D& component, b2World& world) : component_(component), native_(CreateDynamicBody(world)) {}

// Box2D destroys the remaining fixtures along with their body. World::Remove therefore makes the
// parts leave first, or they would keep dangling pointers.
Body::~Body() { native_.GetWorld()->DestroyBody(&native_); }

void Body::FollowObject() {
  Jump();
  const Pose pose = PoseOf(component_.Object());
  if (pose == objectPose_) return;
  if (!IsSanePose(pose)) {
    Log::Error("{}: a 2D body cannot be put at a pose that is not a number", component_.Object().Name());
    // Puts the object back at the last pose that Box2D holds, which also brings objectPose_ up to
    // date.
    return MoveObject();
  }
  objectPose_ = pose;
  native_.SetTransform(ToBox2D(pose.position), pose.radians);
}

void Body::BeginStep() {
  // Needed in every step: the settings may have changed, and Box2D works out the mass anew when a
  // fixture is destroyed.
  const b2MassData mass = MassData();
  native_.SetMassData(&mass);

  const std::optional<float> rotation = std::exchange(component_.nextRotation_, std::nullopt);
  turning_ = rotation.has_value();
  // The spin that covers the turn in exactly one step: with a step of 0.02 s, 3 degrees need 150
  // degrees a second.
  const float spin = turning_ ? DeltaAngle(component_.Rotation(), *rotation) / Clock::kStepSeconds
                              : component_.angularVelocity_ * DragFactor(component_.AngularDrag());
  native_.SetAngularVelocity(Radians(spin));
  native_.SetLinearVelocity(ToBox2D(component_.velocity_ * DragFactor(component_.Drag())));

  native_.ApplyForceToCenter(ToBox2D(std::exchange(component_.force_, Vec2(0))), /*wake=*/true);
  // Cleared even when it is not applied. During a turn it would drive the body past the requested
  // angle, and kept back it would act in a later step.
  const float torque = std::exchange(component_.torque_, 0);
  if (!turning_) native_.ApplyTorque(torque, /*wake=*/true);
}

void Body::EndStep() {
  component_.velocity_ = FromBox2D(native_.GetLinearVelocity());
  component_.angularVelocity_ = turning_ ? 0 : Degrees(native_.GetAngularVelocity());
  MoveObject();
}

// A turn is jumped as well when it goes with a new position, or is more than Box2D can do in one step.
void Body::Jump() {
  SceneObject& object = component_.Object();
  const std::optional<Vec2> position = std::exchange(component_.nextPosition_, std::nullopt);
  if (position) object.SetPosition(Vec3(*position, object.Position().z));

  const std::optional<float> rotation = component_.nextRotation_;
  // Box2D's limit is a quarter turn, so 120 degrees are jumped while 30 are left to the spin in
  // BeginStep. The request is only looked at here; BeginStep clears it.
  if (rotation && (position || std::abs(DeltaAngle(component_.Rotation(), *rotation)) >= Degrees(b2_maxRotation))) {
    object.SetRotation(Euler(0, 0, *rotation));
  }
}

void Body::MoveObject() {
  SceneObject& object = component_.Object();
  const float depth = object.Position().z;
  object.SetPosition(Vec3(FromBox2D(native_.GetPosition()), std::isfinite(depth) ? depth : 0));
  object.SetRotation(Euler(0, 0, Degrees(native_.GetAngle())));
  objectPose_ = PoseOf(object);
}

// Box2D wants the inertia about the origin, and aborts if nothing is left when it takes the shift out again.
b2MassData Body::MassData() const {
  const float mass = component_.Mass();
  const float inertia = component_.Inertia() > 0 ? component_.Inertia() : InertiaPerMass() * mass;
  const b2Vec2 center = ToBox2D(component_.centerOfMass_);
  const float shift = mass * center.LengthSquared();
  // Mass 2 with its centre at (3, 0) has a shift of 18, so an inertia of 5 is passed as 23 and
  // Box2D gets back to 5. The minimum, here 0.018, keeps a tiny inertia from being lost in the
  // rounding of the sum.
  return {mass, center, shift + std::max(inertia, shift * kMinInertiaShare)};
}

// About the centre of mass, with the mass shared among the solid colliders by their area.
float Body::InertiaPerMass() const {
  const b2Vec2 center = ToBox2D(component_.centerOfMass_);
  float area = 0;
  float inertia = 0;
  for (const b2Fixture* fixture = native_.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData part;
    fixture->GetShape()->ComputeMass(&part, /*density=*/1);
    area += part.mass;
    // Box2D gives the inertia about the body's origin. For an area of 4 centred at (2, 0), with
    // the centre of mass there too, 4 * (0 - 4) takes 16 off.
    inertia += part.I + part.mass * ((part.center - center).LengthSquared() - part.center.LengthSquared());
  }
  // Without a solid collider both sums are 0, and the division would give NaN.
  return inertia > 0 ? inertia / area : 1;
}

}  // namespace skyhook::box2d
