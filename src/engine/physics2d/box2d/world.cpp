/*
 * Runs the 2D step and reports what touched. Changes to colliders are only noted as they come.
 * Step lets the bodies follow their objects, updates the noted parts, loads the bodies, simulates
 * and copies the results back. PostSolve gathers the solid contacts meanwhile, trigger overlaps
 * are added afterwards, and Report calls the hooks last, using the pairs of the step before to
 * tell a new touch from a lasting one.
 */
#include "engine/physics2d/box2d/world.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/clock.h"

namespace skyhook::box2d {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

std::unique_ptr<World> current;

std::pair<uint64_t, uint64_t> PairOf(b2Contact& contact) {
  // Serials 7 and 3 give (3, 7) whichever fixture comes first. The braces matter: this form of
  // minmax returns values, while the one with two arguments would return references to
  // temporaries.
  return std::minmax({Part::Of(*contact.GetFixtureA()).Serial(), Part::Of(*contact.GetFixtureB()).Serial()});
}

/// As fixture A sees it, and still without points.
Contact2D ContactOf(b2Contact& contact) {
  return {Part::Of(*contact.GetFixtureA()).Owner(), Part::Of(*contact.GetFixtureB()).Owner(), {}};
}

Contact2D Reversed(const Contact2D& contact) {
  Contact2D reversed{contact.other, contact.own, contact.points};
  for (ContactPoint2D& point : reversed.points) point.normal = -point.normal;
  return reversed;
}

void ReportSide(const Contact2D& contact, bool begins) {
  NotifyColliderAndBody(contact.own, [&](Component& component) {
    // No points means a trigger overlap, which is told only when it begins. A solid touch is told
    // in every step.
    if (contact.points.empty()) {
      if (begins) component.OnTriggerEnter2D(contact.other);
    } else if (begins) {
      component.OnContactBegin2D(contact);
    } else {
      component.OnContactStay2D(contact);
    }
  });
}

}  // namespace

World& World::Current() {
  if (!current) current = std::make_unique<World>();
  return *current;
}

void World::Reset() { current.reset(); }

World::World() : native_(ToBox2D(gravity)) {
  // With no sleep `PostSolve` tells of every contact in every step, and there are too few bodies for sleep to pay.
  native_.SetAllowSleeping(false);
  native_.SetContactListener(this);
}

void World::Add(Rigidbody2D& rigidbody) {
  bodies_.emplace_back(rigidbody, native_);
  // These colliders may so far have been static or part of a body further up; the next step looks
  // up their body again.
  for (const Collider2D* collider : rigidbody.Object().GetComponentsInChildren<Collider2D>()) NoteChange(*collider);
}

void World::Remove(const Rigidbody2D& rigidbody) {
  const Body* body = Find(&rigidbody);
  if (!body) return;

  // In the order of the fixtures, which is the same in every run.
  while (b2Fixture* fixture = body->Native().GetFixtureList()) {
    Part& part = Part::Of(*fixture);
    // Takes the fixture off the body's list, which is what ends the loop. The note that follows
    // lets the next step place the part anew.
    part.Leave();
    NoteChange(part.Owner());
  }
  bodies_.remove_if([&](const Body& candidate) { return &candidate == body; });
}

void World::Add(Collider2D& collider) {
  parts_.try_emplace(&collider, collider, nextSerial_++, native_);
  NoteChange(collider);
}

void World::Remove(const Collider2D& collider) {
  // The entry in changed_ points at the part that is destroyed here, so it has to go too, or the
  // next step would update a dead part.
  if (const auto removed = parts_.extract(&collider)) changed_.erase(removed.mapped().Serial());
}

void World::NoteChange(const Collider2D& collider) {
  if (const auto found = parts_.find(&collider); found != parts_.end()) {
    // A second note before the step changes nothing, so a part is updated once. The serial as key
    // makes the updates run in order of creation and not in that of the hash map.
    changed_.emplace(found->second.Serial(), &found->second);
  }
}

void World::Step() {
  // In a mode without 2D physics there is nothing in it, and going through it all would only push the game out of the
  // processor's caches.
  if (bodies_.empty() && parts_.empty() && touchedLastStep_.empty()) return;
  BeginStep();
  if (native_.GetBodyCount() > 0) native_.Step(Clock::kStepSeconds, kVelocityIterations, kPositionIterations);
  EndStep();
  NoteTriggerOverlaps();
  Report();
}

// A hit may be solved again within the step; the first time carries the blow.
void World::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  const auto [touch, isFirst] = touches_.try_emplace(PairOf(*contact), ContactOf(*contact));
  if (!isFirst) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  for (int i = 0; i < impulse->count; ++i) {
    // Box2D's normal points from A to B. The contact is told as A sees it, with the normal away
    // from B, so the sign is turned.
    touch->second.points.push_back(
        {FromBox2D(manifold.points[i]), -FromBox2D(manifold.normal), impulse->normalImpulses[i]});
  }
}

Body* World::Find(const Rigidbody2D* rigidbody) {
  // Null matches no body, so a collider without one gets null back and its part becomes static.
  const auto found = std::ranges::find(bodies_, rigidbody, [](const Body& body) { return &body.Owner(); });
  return found == bodies_.end() ? nullptr : &*found;
}

void World::CarryOutChanges() {
  for (const auto& [serial, part] : std::exchange(changed_, {})) part->Update(Find(part->Owner().AttachedBody()));
}

void World::BeginStep() {
  for (auto body = bodies_.begin(); body != bodies_.end();) {
    // Steps on before Remove erases the element; the other iterators of a list stay valid.
    const Rigidbody2D& rigidbody = (body++)->Owner();
    if (rigidbody.IsDestroyed()) Remove(rigidbody);
  }
  for (Body& body : bodies_) body.FollowObject();
  // Has to come after the bodies have followed their objects, because a part's place is measured
  // against its body's object, and before they begin the step, because their inertia is summed
  // over the fixtures.
  CarryOutChanges();
  native_.SetGravity(ToBox2D(gravity));
  for (Body& body : bodies_) body.BeginStep();
}

void World::EndStep() {
  for (Body* body : TopDown(bodies_)) body->EndStep();
}

void World::NoteTriggerOverlaps() {
  // Box2D does not solve contacts with a sensor, so PostSolve never hears of them.
  for (b2Contact* contact = native_.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching() && (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())) {
      touches_.try_emplace(PairOf(*contact), ContactOf(*contact));
    }
  }
}

void World::Report() {
  const std::set<PartPair> touchedBefore = std::exchange(touchedLastStep_, {});
  for (const auto& [pair, contact] : std::exchange(touches_, {})) {
    touchedLastStep_.insert(pair);
    // A pair that touches in steps 1, 2 and 4 begins in 1, stays in 2 and begins again in 4, since
    // step 3 leaves it out of the set.
    const bool begins = !touchedBefore.contains(pair);
    ReportSide(contact, begins);
    ReportSide(Reversed(contact), begins);
  }
}

}  // namespace skyhook::box2d
