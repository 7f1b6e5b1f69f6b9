/*
 * Joins two bodies by a Bullet hinge and, before each substep, sets its motor to act as a spring.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/bullet/body.h"
#include "engine/physics/hinge_joint.h"

namespace skyhook::bullet {

/// A `HingeJoint` as the world holds it.
class Hinge {
 public:
  Hinge(HingeJoint& component, btDynamicsWorld& world) : component_(component), world_(world) {}
  ~Hinge() { Untie(); }

  HingeJoint& Owner() const { return component_; }

  bool IsTied() const { return constraint_ != nullptr; }
  bool Ties(const Body& body) const;
  void Tie(Body& own, Body& connected);
  void Untie();

  void BeginSubstep(float seconds);

 private:
  HingeJoint& component_;
  btDynamicsWorld& world_;
  // Null until `Tie` succeeds; a pose that is not sane leaves it null, so `World::TieHinges` tries
  // again each step.
  std::unique_ptr<btHingeConstraint> constraint_;
};

}  // namespace skyhook::bullet
