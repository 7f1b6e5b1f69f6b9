/*
 * Gives the physics tests a recorder for contact hooks and a fixture for scenes whose objects are
 * found by name. Physics calls the probe's private hooks during its steps, and they fill the
 * public lists and counters that the tests read. RunSteps uses a probe of its own to count steps,
 * since frames and steps do not run in time with each other.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/contact2d.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace skyhook {

/// Keeps what physics tells its object, and runs a test's code in the hooks.
class PhysicsProbe : public Component {
 public:
  struct Hit {
    std::string own;
    std::string other;
    Vec3 relativeVelocity = kZero;
    Vec3 normal = kZero;
    Vec3 point = kZero;

    /// The greatest speed of approach along a normal; in 2D the sum of the impulses.
    float severity = 0;
  };

  std::vector<Hit> hits;
  std::vector<std::string> entries;
  // Counts calls, not steps: a body with two touching parts gets two in one step.
  int stays = 0;
  int steps = 0;
  std::function<void()> onStep;
  std::function<void()> onHit;

 private:
  void OnPhysicsStep() override {
    ++steps;
    if (onStep) onStep();
  }

  // Normal and point come from the first contact point, while the severity is the greatest over
  // all of them. It starts at 0, so it never turns negative.
  void OnContactBegin(const Contact& contact) override {
    Hit hit{contact.own.Object().Name(), contact.other.Object().Name(), contact.relativeVelocity,
            contact.points.at(0).normal, contact.points.at(0).point};
    for (const ContactPoint& point : contact.points) {
      hit.severity = std::max(hit.severity, Dot(point.normal, contact.relativeVelocity));
    }
    Note(hit);
  }

  void OnContactBegin2D(const Contact2D& contact) override {
    // Relative velocity and point stay zero for 2D hits.
    Hit hit{contact.own.Object().Name(), contact.other.Object().Name(), kZero, Vec3(contact.points.at(0).normal, 0)};
    for (const ContactPoint2D& point : contact.points) hit.severity += point.normalImpulse;
    Note(hit);
  }

  // The hit is stored before the test's code runs, so that code already finds it in the list.
  void Note(const Hit& hit) {
    hits.push_back(hit);
    if (onHit) onHit();
  }

  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactStay2D(const Contact2D&) override { ++stays; }
  void OnTriggerEnter(Collider& other) override { entries.push_back(other.Object().Name()); }
  void OnTriggerEnter2D(Collider2D& other) override { entries.push_back(other.Object().Name()); }
};

/// Finds the objects of a small scene by name, and runs it step by step.
class PhysicsFixture : public GameTest {
 protected:
  static SceneObject& Named(std::string_view name) { return *Ref<SceneObject>(FindObject(name)); }
  static Rigidbody& BodyOf(std::string_view name) { return Named(name).RequireComponent<Rigidbody>(); }
  // A second call returns the same probe with its counts running on. Recording begins with the
  // first call, so the moment of that call matters.
  static PhysicsProbe& Probe(std::string_view name) { return Named(name).GetOrAddComponent<PhysicsProbe>(); }

  // A frame may bring no step, so this runs as many frames as needed. It does not return while no
  // steps come.
  void RunSteps(int count) {
    Ref<PhysicsProbe> counter = SceneObject::Create("Step counter").AddComponent<PhysicsProbe>();
    while (counter->steps < count) RunFrames();
    Destroy(counter->Object());
  }
};

}  // namespace skyhook
