#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// What the 3D and the 2D world have in common.
namespace skyhook {

/// The least extent of a collider; a smaller one is given this.
inline constexpr float kMinColliderSize = 0.01f;

/// What 3D and 2D bodies share: their mass, and how they resist turning and moving.
class BodyBase : public Component {
 public:
  static void Describe(Fields<BodyBase>& fields);

  float Mass() const { return mass_; }

  /// The inertia grows and shrinks with the mass. A mass that is not above 0 is logged and ignored.
  void SetMass(float mass);

  /// About every axis through the centre of mass; 0 when it is worked out from the colliders.
  float Inertia() const { return inertia_; }

  /// Both drags are rates: in t seconds they leave exp(-drag * t) of the motion.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

 protected:
  /// Whether `value` is a sane amount. If not, it is logged under the name `what`.
  bool Accepts(Vec3 value, std::string_view what) const;

  /// As `Accepts`, but false as well while the game is paused or the body is out of play: such a force is dropped.
  bool TakesForce(Vec3 force) const;

 private:
  void OnCreate() override;
  bool AcceptsMass(float mass) const;

  float mass_ = 1;
  float inertia_ = 0;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
};

/// Whether every coordinate is a number small enough to compute with.
bool IsSane(Vec3 value);

/// The share of a motion that `drag` leaves after one physics step.
float DragFactor(float drag);

/// How many ancestors the object has.
int DepthOf(const SceneObject& object);

/// A world's bodies in the order in which to move their objects, so that a body inside another keeps its own pose.
template <class Body>
std::vector<Body*> TopDown(std::list<Body>& bodies) {
  std::vector<Body*> sorted;
  for (Body& body : bodies) sorted.push_back(&body);
  std::ranges::stable_sort(sorted, {}, [](const Body* body) { return DepthOf(body->Owner().Object()); });
  return sorted;
}

/// The enabled `Body` at or above `object`, or null.
template <class Body>
Body* NearestBody(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    Body* body = above->GetComponent<Body>();
    if (body && body->Enabled()) return body;
  }
  return nullptr;
}

/// Calls `hook` with the components of the collider's own object, then with those of its body's object.
template <class ColliderType>
void NotifyColliderAndBody(const ColliderType& collider, const std::function<void(Component&)>& hook) {
  const Component* body = collider.AttachedBody();
  collider.Object().Notify(hook);
  if (body && &body->Object() != &collider.Object()) body->Object().Notify(hook);
}

}  // namespace skyhook
