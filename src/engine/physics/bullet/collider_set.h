#pragma once

#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/physics/bullet/part.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/physics.h"

namespace skyhook::bullet {

/// The enabled colliders. A change is only noted, and carried out when the next step or query needs it, so a collider
/// costs nothing while it stands still, or when it is gone again before anyone has looked.
class ColliderSet {
 public:
  using BodyFinder = std::function<Body*(const Rigidbody*)>;

  ColliderSet(Simulation& world, BodyFinder findBody) : world_(world), findBody_(std::move(findBody)) {}
  ~ColliderSet();

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  void NoteChange(const Collider& collider);

  /// Frees the parts of a body that is about to go.
  void Release(const Body& body);

  void CarryOutChanges();

  /// Whether something that a body may rest on has come, gone or moved since the last call.
  bool TakeDisturbance();

  std::optional<RayHit> Raycast(Vec3 origin, Vec3 reach, const QueryFilter& filter);
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter);

  /// The triggers and the colliders that have come into them since the last call.
  std::vector<std::pair<Collider*, Collider*>> TakeTriggerEntries();

 private:
  using PartsBySerial = std::map<uint64_t, Part*>;
  using PartOfSerial = std::pair<uint64_t, Part*>;
  using PartTest = std::function<bool(const Part&)>;

  void Update(Part& part);
  void Enter(Part& part);
  void Leave(Part& part);
  PartsBySerial Overlapping(btCollisionObject& probe, const PartTest& test);

  Simulation& world_;
  BodyFinder findBody_;
  std::unordered_map<const Collider*, Part> parts_;
  uint64_t nextSerial_ = 0;
  /// In any order, and perhaps more than once: a part moves many times a step, and sorting once costs less than keeping
  /// them in order.
  std::vector<PartOfSerial> changed_;
  PartsBySerial triggers_;
  std::set<PartPair> insideTriggers_;
  bool disturbed_ = false;
};

}  // namespace skyhook::bullet
