#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/physics2d/box2d/body.h"
#include "engine/physics2d/collider2d.h"

namespace skyhook::box2d {

/// A `Collider2D` as the world holds it: a fixture of its body, or of a static body of its own.
class Part {
 public:
  static Part& Of(b2Fixture& fixture) { return *reinterpret_cast<Part*>(fixture.GetUserData().pointer); }

  Part(Collider2D& collider, uint64_t serial, b2World& world) : collider_(collider), serial_(serial), world_(world) {}
  Part(const Part&) = delete;
  ~Part() { Leave(); }

  Collider2D& Owner() const { return collider_; }

  /// Rises with every new part. Reports are sorted by it, so that they come in the same order in every run.
  uint64_t Serial() const { return serial_; }

  /// Follows the collider, as a part of `body` or, without one, static.
  void Update(Body* body);
  void Leave();

 private:
  void Enter();

  Collider2D& collider_;
  const uint64_t serial_;
  b2World& world_;

  /// Null while the part is out of the world.
  b2Fixture* fixture_ = nullptr;
  Body* body_ = nullptr;
  Outline outline_;
  Pose poseWithinBody_;
};

}  // namespace skyhook::box2d
