/*
 * Holds three separate physics trials: a table built from one leg, bodies held aloft by a force,
 * and a logger of contacts. The table sets the global gravity, and the holding force is worked out
 * from the global gravity too.
 */
#include "testscenes/physics/physics_experiments.h"

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/scenes/escape.h"

namespace skyhook {
namespace {

constexpr Vec3 kTableGravity{0, -4.81f, 0};
constexpr Vec3 kSupportOffset{0.1f, 0, 0};

}  // namespace

void PhysicsMakeTable::OnStart() {
  // A leg at (2, 1, 3) gets copies at (-2, 1, 3), (-2, 1, -3) and (2, 1, -3).
  Create1(-1, 1);
  Create1(-1, -1);
  Create1(1, -1);
  Object().AddComponent<Escape>();
}

void PhysicsMakeTable::OnFrame() { Physics::SetGravity(kTableGravity); }

void PhysicsMakeTable::Create1(int xs, int zs) {
  Instantiate(*leg1, &Object()).SetLocalPosition(leg1->LocalPosition() * Vec3(xs, 1, zs));
}

void PhysicsTimingTests::OnStart() {
  supported = true;
  Object().AddComponent<Escape>();
}

void PhysicsTimingTests::OnPhysicsStep() {
  if (!supported) return;
  for (const Ref<SceneObject>& object : keepAlofts) {
    if (auto* body = object ? object->GetComponent<Rigidbody>() : nullptr) {
      // Cancels the pull of gravity, but not the speed already gained. Applied 0.1 to the side,
      // along the world's x axis, it also gives a torque.
      body->AddForceAtPosition(-Physics::Gravity() * body->Mass(), object->Position() + kSupportOffset);
    }
  }
}

void PhysicsTimingTests::OnGui() {
  // The label names the state in force, not the one that a press leads to.
  const char* label = supported ? "Off-center\nanti-Gravity" : "Unsupported\nFree-Fall";
  if (Gui::Button(MR::SRF(0.6f, 0.9f, 0.4f, 0.1f), label, OurStyles::BUTTONBASE(12))) supported = !supported;
}

void DamageConsumer::OnContactBegin(const Contact&) { Log::Info("{}", Format("TAKE IT!{0}", Clock::DeltaTime())); }

}  // namespace skyhook
