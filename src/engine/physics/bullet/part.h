#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/physics/collider.h"

namespace skyhook::bullet {

class Body;

/// Bullet's collision groups.
enum Group {
  kMovingGroup = 1,  ///< a body that forces move
  kFixedGroup = 2,   ///< a static collider or a kinematic body
  kQueryGroup = 4,   ///< the proxy of a trigger or of a body's part, which only queries see
};

/// A collider as the world holds it.
struct Part {
  Part(Collider& owner, uint64_t serialNumber) : collider(owner), serial(serialNumber) { proxy.setUserPointer(this); }

  /// The part whose proxy `object` is; null for a body.
  static Part* Of(const btCollisionObject& object) {
    return object.getInternalType() == btCollisionObject::CO_COLLISION_OBJECT
               ? static_cast<Part*>(object.getUserPointer())
               : nullptr;
  }

  Collider& collider;

  /// Rises with every new part. Reports are sorted by it, so that they come in the same order in every run.
  const uint64_t serial;

  // The collider as it was last seen.
  Geometry geometry;
  bool trigger = false;
  Body* body = nullptr;

  /// Null while the part is out of the world.
  std::unique_ptr<btCollisionShape> shape;

  /// Stands where the collider does. Queries find it, and for a solid static collider it is also what bodies hit.
  btCollisionObject proxy;
};

/// The serial numbers of two parts, the lower first.
using PartPair = std::pair<uint64_t, uint64_t>;

}  // namespace skyhook::bullet
