/*
 * Carries a rigid body through Bullet's simulation and back. Before a step, `FollowObject` takes
 * the object's pose and `BeginStep` the component's settings, velocities and gathered forces; the
 * substeps then apply the forces and cap the speeds, `EndStep` writes the velocities back and
 * `MoveObject` the pose. The parts' shapes hang in one compound, and adding or removing one takes
 * the body out of the world until the next `BeginStep`. `objectPose_` tells a pose that Bullet
 * gave the object from one that something else did.
 */
#include "engine/physics/bullet/body.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/bullet/convert.h"

namespace skyhook::bullet {
namespace {

/// Units a second, so that no force can overflow the simulation.
constexpr float kMaxBodySpeed = 1000;

/// Radians a second. Spun faster, a small piece flings itself off the ground.
constexpr float kMaxSpin = 40;

constexpr float kSecondsToFallAsleep = 0.5f;

/// A part's pose within its body comes from two world poses, so it wavers by their rounding.
constexpr float kPoseTolerance = 1e-3f;

btVector3 FreeOf(Axes frozen) { return ToBullet(Vec3(!frozen.x, !frozen.y, !frozen.z)); }

btVector3 Capped(const btVector3& vector, float limit) {
  const float length = vector.length();
  return length > limit ? vector * (limit / length) : vector;
}

bool NearlyEqual(const btTransform& a, const btTransform& b) {
  float difference = a.getOrigin().distance(b.getOrigin());
  for (int row = 0; row < 3; ++row) difference += a.getBasis()[row].distance(b.getBasis()[row]);
  return difference < kPoseTolerance;
}

float BoundingVolume(const btCollisionShape& shape) {
  btVector3 low, high;
  shape.getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  return size.x() * size.y() * size.z();
}

}  // namespace

// The mass of 1 only lasts until `ReadSettings` first runs. World gravity is turned off because
// `BeginStep` adds gravity to the force itself.
Body::Body(Rigidbody& component, btDynamicsWorld& world)
    : component_(component), world_(world), native_(1, nullptr, &shape_) {
  native_.setUserPointer(this);
  native_.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Body::~Body() { Leave(); }

void Body::AddPart(Part& part) {
  Leave();
  shape_.addChildShape(PoseWithinBody(part), part.shape.get());
  parts_.push_back(&part);
  inertiaOfParts_.reset();
}

void Body::RemovePart(const Part& part) {
  const auto found = std::ranges::find(parts_, &part);
  if (found == parts_.end()) return;
  Leave();
  shape_.removeChildShapeByIndex(found - parts_.begin());
  shape_.recalculateLocalAabb();

  // Bullet fills the gap with the last child.
  *found = parts_.back();
  parts_.pop_back();
  inertiaOfParts_.reset();
}

void Body::UpdatePart(const Part& part) {
  const auto found = std::ranges::find(parts_, &part);
  if (found == parts_.end()) return;
  const int index = found - parts_.begin();
  const btTransform pose = PoseWithinBody(part);
  // Rounding alone must not count as a move, or it would wake the body and have the inertia worked
  // out again each time.
  if (NearlyEqual(pose, shape_.getChildTransform(index))) return;
  shape_.updateChildTransform(index, pose);
  inertiaOfParts_.reset();
  component_.WakeUp();
}

void Body::Turn() {
  if (const auto rotation = std::exchange(component_.nextRotation_, std::nullopt)) {
    component_.Object().SetRotation(*rotation);
  }
}

bool Body::FollowObject() {
  const btTransform pose = PoseOf(component_.Object());
  // An exact comparison works because `MoveObject` reads the pose back from the object after
  // setting it.
  if (pose == objectPose_) return false;
  if (!IsSanePose(pose)) {
    Log::Error("{}: a body cannot be put at a pose that is not a number", component_.Object().Name());
    MoveObject();
    return false;
  }
  objectPose_ = pose;
  native_.setCenterOfMassTransform(pose);
  return true;
}

void Body::BeginStep(Vec3 gravity) {
  // `Leave` comes before the settings and `Enter` after them, since Bullet tells fixed from moving
  // by the mass at entry.
  if (kinematic_ != component_.kinematic_) Leave();
  kinematic_ = component_.kinematic_;
  ReadSettings();
  if (!native_.isInWorld()) Enter();

  // Taking the force out leaves it at zero, so a push lasts one step. Gravity is multiplied by the
  // mass, so heavy and light bodies fall alike.
  force_ = ToBullet(std::exchange(component_.force_, kZero) + gravity * component_.Mass());
  torque_ = ToBullet(std::exchange(component_.torque_, kZero));

  // Left to itself, Bullet would put a body to sleep that drifts slowly in mid-air.
  if (kinematic_) {
    native_.forceActivationState(ISLAND_SLEEPING);
    world_.updateSingleAabb(&native_);
  } else if (component_.restSeconds_ < kSecondsToFallAsleep) {
    native_.forceActivationState(DISABLE_DEACTIVATION);
  } else if (native_.getActivationState() == DISABLE_DEACTIVATION) {
    native_.forceActivationState(WANTS_DEACTIVATION);
  }
}

float Body::Pace() const { return component_.debris || parts_.empty() ? 0 : native_.getLinearVelocity().length(); }

void Body::BeginSubstep() {
  if (kinematic_) return;
  native_.applyCentralForce(force_);
  native_.applyTorque(torque_);
}

void Body::EndSubstep(float sleepThreshold) {
  if (kinematic_) return;
  native_.setLinearVelocity(Capped(native_.getLinearVelocity(), kMaxBodySpeed));
  native_.setAngularVelocity(Capped(native_.getAngularVelocity(), kMaxSpin));

  // A vector times the basis is turned into the body's own axes, in which the local inertia is
  // given. The sum below is the energy of motion per unit of mass: a speed of 0.4 without spin
  // gives 0.08.
  const btVector3 spin = native_.getAngularVelocity() * native_.getWorldTransform().getBasis();
  const float spinEnergy = (spin * spin).dot(native_.getLocalInertia()) * native_.getInvMass();
  if ((native_.getLinearVelocity().length2() + spinEnergy) / 2 >= sleepThreshold) {
    component_.WakeUp();
    native_.forceActivationState(DISABLE_DEACTIVATION);
  }
}

void Body::EndStep(bool supported) {
  component_.velocity_ = FromBullet(native_.getLinearVelocity());
  component_.angularVelocity_ = FromBullet(native_.getAngularVelocity());
  // Rest time gathers only on supported bodies that are not kinematic; from `kSecondsToFallAsleep`
  // on, `BeginStep` lets Bullet put them to sleep.
  if (kinematic_ || !supported) return component_.WakeUp();
  component_.restSeconds_ += Clock::kStepSeconds;
  component_.asleep_ = !native_.isActive();
}

void Body::MoveObject() {
  SceneObject& object = component_.Object();
  const bool carriedAway = !(PoseOf(object) == objectPose_);
  // A kinematic body is led by its object, so the pose is written back only to replace an unusable
  // one.
  if (kinematic_ && IsSanePose(PoseOf(object))) return;
  // A sleeping body's object is left alone unless something, such as a parent that moved, carried
  // it off.
  if (component_.asleep_ && !carriedAway) return;
  object.SetPose(FromBullet(native_.getCenterOfMassPosition()), FromBullet(native_.getOrientation()));
  objectPose_ = PoseOf(object);
}

btTransform Body::PoseWithinBody(const Part& part) const {
  return PoseOf(component_.Object()).inverseTimes(part.proxy.getWorldTransform());
}

// For a mass of 1, shared among the parts by their bulk.
btVector3 Body::InertiaOfParts() {
  // Without parts there is no volume to divide by.
  if (parts_.empty()) return {1, 1, 1};
  if (inertiaOfParts_) return *inertiaOfParts_;
  btVector3 inertia(0, 0, 0);
  float totalVolume = 0;
  for (int i = 0; i < shape_.getNumChildShapes(); ++i) {
    const btCollisionShape& part = *shape_.getChildShape(i);
    const btTransform& pose = shape_.getChildTransform(i);
    btVector3 own;
    part.calculateLocalInertia(1, own);
    const float volume = BoundingVolume(part);
    for (int axis = 0; axis < 3; ++axis) {
      const btVector3& row = pose.getBasis()[axis];
      const float offset = pose.getOrigin()[axis];
      // This turns the part's own inertia to the body's axes and adds the squared distance from
      // the axis: an origin of (3, 4, 0) adds 25 - 9 = 16 about x and 25 about z.
      inertia[axis] += volume * ((row * row).dot(own) + pose.getOrigin().length2() - offset * offset);
    }
    totalVolume += volume;
  }
  inertiaOfParts_ = inertia / totalVolume;
  return *inertiaOfParts_;
}

void Body::Enter() {
  world_.addRigidBody(&native_, kinematic_ ? kFixedGroup : kMovingGroup,
                      kinematic_ ? kMovingGroup : kMovingGroup | kFixedGroup);
  component_.WakeUp();
}

// Bullet keeps contacts by the index of the part, and sorts bodies into moving and fixed as they enter. So a body
// leaves the world when its parts or its kind change, and enters it again for the next step.
void Body::Leave() {
  if (native_.isInWorld()) world_.removeRigidBody(&native_);
}

void Body::ReadSettings() {
  const float mass = kinematic_ ? 0 : component_.Mass();
  const float inertia = component_.Inertia();
  // A set inertia holds for the whole body, so it is divided by the mass here and multiplied back
  // below: 6 at mass 2 gives 3, then 6 again.
  const btVector3 inertiaPerMass = inertia > 0 ? ToBullet(Vec3(inertia / component_.Mass())) : InertiaOfParts();
  native_.setMassProps(mass, inertiaPerMass * mass);
  native_.updateInertiaTensor();

  const btVector3 moves = kinematic_ ? btVector3(0, 0, 0) : FreeOf(component_.freezePosition);
  const btVector3 turns = kinematic_ ? btVector3(0, 0, 0) : FreeOf(component_.freezeRotation);
  native_.setLinearFactor(moves);
  native_.setAngularFactor(turns);

  const btVector3 velocity = ToBullet(component_.velocity_ * DragFactor(component_.Drag()));
  const btVector3 spin = ToBullet(component_.angularVelocity_ * DragFactor(component_.AngularDrag()));
  // The factors only limit what later forces add, so speed already held along a frozen axis is
  // removed here.
  native_.setLinearVelocity(Capped(velocity * moves, kMaxBodySpeed));
  native_.setAngularVelocity(Capped(spin * turns, kMaxSpin));
}

}  // namespace skyhook::bullet
