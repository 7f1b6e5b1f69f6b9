/*
 * Keeps a body's mass, inertia and drags within bounds, and holds small rules that the physics
 * worlds share. The setters log and drop a bad value, so the old one stays in force.
 */
#include "engine/physics/body_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace skyhook {
namespace {

constexpr float kMaxAmount = 1e9f;
constexpr float kMinMass = 1e-6f;

}  // namespace

void BodyBase::Describe(Fields<BodyBase>& fields) {
  fields.Add("mass", &BodyBase::mass_);
  fields.Add("inertia", &BodyBase::inertia_);
  fields.Add("drag", &BodyBase::drag_);
  fields.Add("angularDrag", &BodyBase::angularDrag_);
}

void BodyBase::SetMass(float mass) {
  if (!AcceptsMass(mass)) return;
  // Keeps the inertia per mass: going from mass 2 to 4 turns an inertia of 6 into 12, and 0 stays
  // 0.
  if (mass_ > 0) inertia_ *= mass / mass_;
  mass_ = mass;
}

void BodyBase::SetDrag(float drag) {
  if (Accepts(Vec3(drag), "drag")) drag_ = drag;
}

void BodyBase::SetAngularDrag(float drag) {
  if (Accepts(Vec3(drag), "angular drag")) angularDrag_ = drag;
}

bool BodyBase::Accepts(Vec3 value, std::string_view what) const {
  if (IsSane(value)) return true;
  Log::Error("{}: the body ignores a {} that is not a number or out of range", Object().Name(), what);
  return false;
}

bool BodyBase::TakesForce(Vec3 force) const {
  // The value is checked first, so a bad force is logged even while the game is paused.
  return Accepts(force, "force") && !Clock::IsPaused() && Enabled() && Object().IsActive();
}

void BodyBase::OnCreate() {
  if (!AcceptsMass(mass_)) mass_ = 1;
}

bool BodyBase::AcceptsMass(float mass) const {
  if (mass >= kMinMass && mass <= kMaxAmount) return true;
  Log::Error("{}: a body cannot have the mass {}", Object().Name(), mass);
  return false;
}

// A NaN fails every comparison, so it is refused like a value beyond the limit.
bool IsSane(Vec3 value) { return glm::all(glm::lessThanEqual(glm::abs(value), Vec3(kMaxAmount))); }

float DragFactor(float drag) { return std::exp(-std::max(0.0f, drag) * Clock::kStepSeconds); }

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

}  // namespace skyhook
