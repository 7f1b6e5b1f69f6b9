#pragma once

#include <list>

#include "engine/physics/bullet/body.h"
#include "engine/physics/bullet/collider_set.h"
#include "engine/physics/bullet/hinge.h"
#include "engine/physics/bullet/simulation.h"

namespace skyhook::bullet {

/// The enabled 3D bodies, hinges and colliders, and the step that moves them. Game code is called only at the very end
/// of a step, from a finished list of reports, so a hook may do to the scene whatever it likes.
class World {
 public:
  static World& Current();
  static void Reset();

  World();

  ColliderSet& Colliders() { return colliders_; }

  void Add(Rigidbody& rigidbody);
  void Remove(const Rigidbody& rigidbody);
  void Add(HingeJoint& joint);
  void Remove(const HingeJoint& joint);

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);

  void Step();

  float sleepThreshold = 0.005f;

 private:
  Body* Find(const Rigidbody* rigidbody);
  void WakeAll();
  void DropDestroyed();
  void TieHinges();
  void BeginStep();
  int CountSubsteps() const;
  void Substep(float seconds);
  void EndStep(const Simulation::Touches& touches);

  // Each of these leans on those before it, so they have to go in the reverse of this order.
  Simulation simulation_;
  std::list<Body> bodies_;
  std::list<Hinge> hinges_;
  ColliderSet colliders_;

  Vec3 gravity_ = Physics::kDefaultGravity;
};

}  // namespace skyhook::bullet
