#pragma once

#include <box2d/box2d.h>

#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/physics2d/box2d/part.h"
#include "engine/physics2d/contact2d.h"
#include "engine/physics2d/physics2d.h"

namespace skyhook::box2d {

/// The enabled 2D bodies and colliders, and the step that moves them. Game code is called only at the very end of a
/// step, from a finished list of reports, so a hook may do to the scene whatever it likes.
class World : private b2ContactListener {
 public:
  static World& Current();
  static void Reset();

  World();

  void Add(Rigidbody2D& rigidbody);
  void Remove(const Rigidbody2D& rigidbody);
  void Add(Collider2D& collider);
  void Remove(const Collider2D& collider);

  /// The change is carried out at the next step.
  void NoteChange(const Collider2D& collider);

  void Step();

  Vec2 gravity = Physics2D::kDefaultGravity;

 private:
  /// The serial numbers of two parts, the lower first.
  using PartPair = std::pair<uint64_t, uint64_t>;

  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  Body* Find(const Rigidbody2D* rigidbody);
  void CarryOutChanges();
  void BeginStep();
  void EndStep();
  void NoteTriggerOverlaps();
  void Report();

  // Each of these leans on those before it, so they have to go in the reverse of this order.
  b2World native_;
  std::list<Body> bodies_;
  std::unordered_map<const Collider2D*, Part> parts_;

  uint64_t nextSerial_ = 0;
  std::map<uint64_t, Part*> changed_;

  /// What has touched in this step. The overlap of a trigger has no points.
  std::map<PartPair, Contact2D> touches_;
  std::set<PartPair> touchedLastStep_;
};

}  // namespace skyhook::box2d
