#include "engine/physics/bullet/world.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/clock.h"

namespace skyhook::bullet {
namespace {

/// No body travels farther in a substep, so none passes through a wall.
constexpr float kMaxSubstepTravel = 0.25f;
constexpr int kMaxSubsteps = 16;

/// With fewer a hinge stretches.
constexpr int kSubstepsForHinges = 4;

std::unique_ptr<World> current;

Contact Reversed(const Contact& contact) {
  Contact reversed{contact.other, contact.own, -contact.relativeVelocity, contact.points};
  for (ContactPoint& point : reversed.points) point.normal = -point.normal;
  return reversed;
}

void Report(const Contact& contact, bool begins) {
  const auto hook = begins ? &Component::OnContactBegin : &Component::OnContactStay;
  NotifyColliderAndBody(contact.own, [&](Component& component) { (component.*hook)(contact); });
}

void ReportEntry(const Collider& own, Collider& other) {
  NotifyColliderAndBody(own, [&](Component& component) { component.OnTriggerEnter(other); });
}

}  // namespace

World& World::Current() {
  if (!current) current = std::make_unique<World>();
  return *current;
}

void World::Reset() { current.reset(); }

World::World() : colliders_(simulation_, [this](const Rigidbody* rigidbody) { return Find(rigidbody); }) {}

void World::Add(Rigidbody& rigidbody) {
  bodies_.emplace_back(rigidbody, simulation_);
  for (const Collider* collider : rigidbody.Object().GetComponentsInChildren<Collider>()) {
    colliders_.NoteChange(*collider);
  }
}

void World::Remove(const Rigidbody& rigidbody) {
  const Body* body = Find(&rigidbody);
  if (!body) return;
  for (Hinge& hinge : hinges_) {
    if (hinge.Ties(*body)) hinge.Untie();
  }
  colliders_.Release(*body);
  bodies_.remove_if([&](const Body& candidate) { return &candidate == body; });
}

void World::Add(HingeJoint& joint) { hinges_.emplace_back(joint, simulation_); }

void World::Remove(const HingeJoint& joint) {
  hinges_.remove_if([&](const Hinge& hinge) { return &hinge.Owner() == &joint; });
}

void World::SetGravity(Vec3 gravity) {
  if (gravity != gravity_) WakeAll();
  gravity_ = gravity;
}

void World::Step() {
  BeginStep();
  const int substeps = CountSubsteps();
  for (int i = 0; i < substeps; ++i) Substep(Clock::kStepSeconds / substeps);
  const Simulation::Touches touches = simulation_.TakeTouches();
  EndStep(touches);

  const auto entries = colliders_.TakeTriggerEntries();
  for (const auto& [pair, touch] : touches) {
    Report(touch.contact, touch.begins);
    Report(Reversed(touch.contact), touch.begins);
  }
  for (const auto& [trigger, visitor] : entries) {
    ReportEntry(*trigger, *visitor);
    ReportEntry(*visitor, *trigger);
  }

  // What the hooks have moved is taken in now, while the objects still stand at their true poses.
  colliders_.CarryOutChanges();
}

Body* World::Find(const Rigidbody* rigidbody) {
  if (!rigidbody) return nullptr;
  const auto found = std::ranges::find(bodies_, rigidbody, [](const Body& body) { return &body.Owner(); });
  return found == bodies_.end() ? nullptr : &*found;
}

void World::WakeAll() {
  for (Body& body : bodies_) body.Owner().WakeUp();
}

// A body that `Destroy` has marked must not take one more step: its colliders may already be part of another.
void World::DropDestroyed() {
  for (auto body = bodies_.begin(); body != bodies_.end();) {
    const Rigidbody& rigidbody = (body++)->Owner();
    if (rigidbody.IsDestroyed()) Remove(rigidbody);
  }
}

void World::TieHinges() {
  for (Hinge& hinge : hinges_) {
    if (hinge.IsTied()) continue;
    Body* own = Find(hinge.Owner().GetComponent<Rigidbody>());
    Body* connected = Find(hinge.Owner().ConnectedBody());
    if (own && connected && own != connected) hinge.Tie(*own, *connected);
  }
}

void World::BeginStep() {
  DropDestroyed();
  for (Body& body : bodies_) body.Turn();
  bool bodyMoved = false;
  for (Body& body : bodies_) bodyMoved |= body.FollowObject();
  colliders_.CarryOutChanges();
  TieHinges();

  // There are too few bodies for it to pay to find out which of them is concerned.
  if (colliders_.TakeDisturbance() || bodyMoved) WakeAll();
  for (Body& body : bodies_) body.BeginStep(gravity_);
}

int World::CountSubsteps() const {
  float pace = 0;
  for (const Body& body : bodies_) pace = std::max(pace, body.Pace());
  const int needed = static_cast<int>(std::ceil(pace * Clock::kStepSeconds / kMaxSubstepTravel));
  return std::clamp(needed, std::ranges::any_of(hinges_, &Hinge::IsTied) ? kSubstepsForHinges : 1, kMaxSubsteps);
}

void World::Substep(float seconds) {
  for (Body& body : bodies_) body.BeginSubstep();
  for (Hinge& hinge : hinges_) hinge.BeginSubstep(seconds);
  // A world with nothing in it, as a menu's is, has nothing to do, but the physics library would go through it all.
  if (simulation_.getNumCollisionObjects() > 0) simulation_.Substep(seconds);
  for (Body& body : bodies_) body.EndSubstep(sleepThreshold);
}

void World::EndStep(const Simulation::Touches& touches) {
  std::set<const Body*> touching;
  for (const auto& [pair, touch] : touches) touching.insert({touch.ownBody, touch.otherBody});

  for (Body& body : bodies_) {
    const bool tied = std::ranges::any_of(hinges_, [&](const Hinge& hinge) { return hinge.Ties(body); });
    body.EndStep(touching.contains(&body) && !tied);
  }
  for (Body* body : TopDown(bodies_)) body->MoveObject();
  colliders_.CarryOutChanges();
}

}  // namespace skyhook::bullet
